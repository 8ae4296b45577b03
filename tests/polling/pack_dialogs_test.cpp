/*
 * Checks the choices made around a pack file before any packing starts: which name and folder the
 * file dialog is offered, which answers are refused, and what is stored for the next window. The
 * dialog is replaced by a hook that records the request and returns a prepared answer. An accepted
 * answer leaves its path in PackState and opens the TfWR_fBD window, with 0 for saving and 1 for
 * opening, while a refused or empty one opens nothing.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "database/write_state.h"
#include "params/correct_hooks.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/pack_dialogs.h"
#include "polling_fixture.h"
#include "shell/data_folders.h"

namespace pollingtest {
namespace {

// The hook captures this object, so it reads the current value of answer at each call and a test
// may change it between two calls.
class PackDialogsTest : public PollingTest {
 protected:
  PackDialogsTest() {
    ctx().Part<params::CorrectHooks>().AskFile = [this](const params::FileAsk& a) {
      asked.push_back(a);
      return answer;
    };
  }
  std::vector<params::FileAsk> asked;
  // Left empty, it stands for a dialog that was cancelled.
  QString answer;
};

TEST_F(PackDialogsTest, SavingTakesTheQbdExtensionAndAsksBeforeReplacing) {
  ctx().Part<polling::PackState>().CurCorId = "t000123";
  home.Write("Mail_BD\\x.qbd", "old");
  // The answer ends in .txt, yet the question names x.qbd. The extension is changed before the
  // check for an existing file; otherwise the old x.qbd would be replaced without a question.
  answer = home.Path("Mail_BD\\x.txt");
  home.ui().confirmAnswer = false;
  polling::SaveQbdFile(ctx());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].proposed, "t000123.qbd");
  EXPECT_EQ(asked[0].folder, home.Path("Mail_BD\\"));
  EXPECT_EQ(home.ui().questions,
            QStringList{QStringLiteral(u"Файл \"") + home.Path("Mail_BD\\x.qbd") + QStringLiteral(u"\"уже существует, перезаписать?")});
  EXPECT_TRUE(home.ui().opened.isEmpty());
  home.ui().confirmAnswer = true;
  polling::SaveQbdFile(ctx());
  EXPECT_EQ(ctx().Part<polling::PackState>().PackFileName, home.Path("Mail_BD\\x.qbd"));
  EXPECT_EQ(home.ui().opened, QStringList{"TfWR_fBD:0"});
}

// pack\ is emptied by every run: a pack chosen there would be deleted while its success shows.
TEST_F(PackDialogsTest, TheWorkFolderIsRefusedAsAPackTarget) {
  ctx().Part<polling::PackState>().CurCorId = "t000123";
  for (const char* target : {"pack\\t000123.qbd", "pack\\sub\\x.txt"}) {
    SCOPED_TRACE(target);
    home.ui().messages.clear();
    answer = home.Path(target);
    polling::SaveQbdFile(ctx());
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Папка ") + home.Path("pack\\") +
                                              QStringLiteral(u" - рабочая папка программы, пакет в ней не сохраняется")});
    EXPECT_TRUE(home.ui().opened.isEmpty());
    EXPECT_TRUE(ctx().Part<polling::PackState>().PackFileName.isEmpty());
  }
  // "package" begins with the same letters as "pack" but is a different folder. Comparing without
  // the separator would refuse it wrongly.
  answer = home.Path("package\\x.qbd");
  polling::SaveQbdFile(ctx());
  EXPECT_EQ(home.ui().opened, QStringList{"TfWR_fBD:0"});
}

TEST_F(PackDialogsTest, TheDialogsStartInMailBdMadeWithTheDataFolders) {
  polling::ChooseQbdFile(ctx());
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].folder, home.Path("Mail_BD\\"));
  EXPECT_TRUE(QDir(asked[0].folder).exists());
  QDir(home.Path("Mail_BD")).removeRecursively();
  // The folder is removed first, so its presence afterwards can only come from this call.
  shell::EnsureDataFolders(ctx());
  EXPECT_TRUE(QDir(home.Path("Mail_BD")).exists());
}

TEST_F(PackDialogsTest, OpeningMarksThePackAsTheDataSource) {
  // The answer is still empty here, so the cancelled choice must open no window; the same call
  // with a path then stores the name and the source kind.
  polling::ChooseQbdFile(ctx());
  EXPECT_TRUE(home.ui().opened.isEmpty());
  answer = home.Path("Mail_BD\\y.qbd");
  polling::ChooseQbdFile(ctx());
  EXPECT_EQ(ctx().Part<polling::PackState>().PackOpenName, answer);
  EXPECT_EQ(ctx().Part<database::WriteState>().DataSrcKind, 6);
  EXPECT_EQ(home.ui().opened, QStringList{"TfWR_fBD:1"});
}

}  // namespace
}  // namespace pollingtest
