/*
 * Checks how a group name picked in the report window becomes the current group. SetCurGrOfPrintKu
 * takes the name from the combo box, looks up its file through the GrFileOfName hook and stores
 * the result in CurGroup. Its return value tells whether a group was found.
 */
#include <gtest/gtest.h>

#include "dbreports/dispatch/group_choice.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/packs/group_packs.h"
#include "report_db.h"
#include "shell/text_lines.h"

namespace {

using namespace dbreportstest;

// The group index Group\name_G.000 (a cp1251 file of "/"-separated fields: number, file, name)
// read through the polling layer's GrFileOfName.
class GroupChoice : public ::testing::Test, public ReportDb {
 protected:
  // The choice reaches the index through this hook, so it must be set before Choose is called.
  GroupChoice() {
    ctx().Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) { return polling::GrFileOfName(ctx(), n); };
  }
  void Index(const QStringList& lines) { ASSERT_TRUE(shell::WriteTextLines(Path(QStringLiteral("Group\\name_G.000")), lines)); }
  bool Choose(const QString& name) {
    rec().SetText(R::ComboBox_Group, name);
    return dbreports::SetCurGrOfPrintKu(ctx());
  }
  QString CurGroup() { return ctx().Part<polling::GroupState>().CurGroup; }
};

// Names are compared with their blanks removed, so "Север 1" and "Север1" are equal and the
// earlier line wins. The line "5/" lacks its file and name and must not disturb the search.
TEST_F(GroupChoice, ResolvesTheNameThroughTheIndex) {
  Index({QStringLiteral(u"1/gr_north/Север 1/"), QStringLiteral(u"2/gr_north2/Север1/"),
         QStringLiteral(u"3/gr_south/юг/"), QStringLiteral(u"4/gr_abcdefghijklmnopqrstuvwxy/Длинная/"),
         QStringLiteral(u"5/")});
  const struct {
    const char16_t* name;
    const char* file;
  } cases[] = {
      {u"Север 1", "gr_north"},   // the first of two lines equal without blanks
      {u" Сев ер1 ", "gr_north"},
      {u"юг", "gr_south"},
      {u"Юг", ""},                // case counts
      {u"Длинная", "gr_abcdefghijklmnopq"},  // cut to 20
      {u"Запад", ""},
  };
  // The cases share one CurGroup, so their order matters: "Юг" follows a match and must clear the
  // gr_south it left.
  for (const auto& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    EXPECT_EQ(Choose(name), *c.file != 0) << name.toStdString();
    EXPECT_EQ(CurGroup(), QString::fromLatin1(c.file)) << name.toStdString();
  }
}

TEST_F(GroupChoice, WithoutAnIndexNoGroupIsChosen) {
  // An earlier group is set first to show that a failed choice empties it instead of leaving it
  // current.
  ctx().Part<polling::GroupState>().CurGroup = QStringLiteral("gr_old");
  EXPECT_FALSE(Choose(QStringLiteral(u"Север")));
  EXPECT_EQ(CurGroup(), QString());
}

}  // namespace
