/*
 * Checks the first-start preparation of the data folder: the missing folders are made, and shipped
 * files are copied in where the user has none. Files that already exist must keep their contents
 * through both steps, however often they run.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/data_folders.h"
#include "support/temp_home.h"

namespace {

TEST(DataFolders, MissingFoldersAreCreated) {
  testsupport::TempHome home;
  home.Write("Work\\keep.000", "x");
  ASSERT_TRUE(shell::EnsureDataFolders(home.ctx()));
  for (const QString& folder : shell::DataFolders()) EXPECT_TRUE(QFileInfo(home.Path(folder)).isDir()) << folder.toStdString();
  EXPECT_EQ(home.Read("Work\\keep.000"), "x");
}

TEST(DataFolders, ShippedFilesAreInstalledWithoutOverwriting) {
  QTemporaryDir shipped;
  auto put = [&](const QString& rel, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(shipped.filePath(rel)).path());
    QFile f(shipped.filePath(rel));
    // A failed ASSERT leaves only this lambda, not the test. The file is closed on return, so its
    // bytes are on disk before the install reads them.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  put("Work/Bd_Mesk.txt", "shipped");
  put("Work/Q_RS.000", "20\r\n");
  put("Doc/guide/a.pdf", "pdf");

  testsupport::TempHome home;
  home.Write("Work\\Q_RS.000", "7\r\n");
  // Lists only the files really copied, Doc before Work although they were put in the other order;
  // Q_RS.000 is missing because the home has its own.
  EXPECT_EQ(shell::InstallDefaultFiles(home.ctx(), shipped.path()), QStringList({"Doc/guide/a.pdf", "Work/Bd_Mesk.txt"}));
  EXPECT_EQ(home.Read("Work\\Q_RS.000"), "7\r\n");
  EXPECT_EQ(home.Read("Work\\Bd_Mesk.txt"), "shipped");
  EXPECT_EQ(home.Read("Doc\\guide\\a.pdf"), "pdf");

  home.Write("Work\\Bd_Mesk.txt", "edited");
  EXPECT_TRUE(shell::InstallDefaultFiles(home.ctx(), shipped.path()).isEmpty());
  EXPECT_EQ(home.Read("Work\\Bd_Mesk.txt"), "edited");
  EXPECT_TRUE(shell::InstallDefaultFiles(home.ctx(), home.Path("no such folder")).isEmpty());
}

}  // namespace
