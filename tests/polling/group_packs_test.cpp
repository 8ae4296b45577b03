/*
 * Checks the helpers that lead from a group's name to its packs: finding the group's file in the
 * index, turning the name into a folder below Mail_BD, and listing the packs of a folder with a
 * walk over the ticked ones. Each is called directly on files in a temporary home.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "pack_fixture.h"
#include "polling/packs/group_packs.h"
#include "polling_fixture.h"

namespace pollingtest {
namespace {

class GroupPacksTest : public PollingTest {};

TEST_F(GroupPacksTest, TheGroupFileIsThatOfTheFirstLineWhoseNameMatchesWithoutBlanks) {
  // Without an index file the answer is an empty name.
  EXPECT_EQ(polling::GrFileOfName(ctx(), QStringLiteral(u"Север")), "");
  WriteLines("Group\\name_G.000", {QStringLiteral(u"1/g1.000/Юг"), QStringLiteral(u"0/g2.000/ Се вер "),
                                   QStringLiteral(u"1/g3.000/Север"), QStringLiteral(u"0/g4.000/север")});
  // " Се вер " matches once its blanks are dropped and stands before the exact "Север", so g2 wins
  // over g3. Case still counts, which is why "север " finds g4.
  EXPECT_EQ(polling::GrFileOfName(ctx(), QStringLiteral(u"Север")), "g2.000");
  EXPECT_EQ(polling::GrFileOfName(ctx(), QStringLiteral(u"север ")), "g4.000");
  EXPECT_EQ(polling::GrFileOfName(ctx(), QStringLiteral(u"Запад")), "");
}

TEST_F(GroupPacksTest, AGroupNameBecomesOneFolderBelowMailBD) {
  struct Case {
    const char16_t* name;
    const char16_t* folder;
  };
  // Separators and wildcards become underscores, and so does a leading dot: "..\..\etc" gives
  // "_._.._etc". A blank name gives "_", so a name never ends up as Mail_BD itself.
  for (const Case& c : {Case{u"Север", u"Север"}, Case{u"..\\..\\etc", u"_._.._etc"}, Case{u"a/b:c*?", u"a_b_c__"},
                        Case{u"  ", u"_"}, Case{u"..", u"_."}}) {
    const QString folder = polling::GroupPackFolderName(QString::fromUtf16(c.name));
    EXPECT_EQ(folder, QString::fromUtf16(c.folder));
    const QString dir = polling::GroupPackDirOf(ctx(), QString::fromUtf16(c.name));
    // One step up from the folder must be Mail_BD.
    EXPECT_EQ(QDir::cleanPath(dir + "/.."), QDir::cleanPath(home.Path("Mail_BD")));
  }
}

TEST_F(GroupPacksTest, ListsTheTickedPacksOfAFolder) {
  for (const char* n : {"b.qbd", "A.QBD", "c.txt", "a2.qbd"}) home.Write(QString("Mail_BD/g/") + n, "x");
  // The extension matches in either case, and the .txt file is left out.
  EXPECT_EQ(polling::ListPackFiles(home.Path("Mail_BD\\g")), (QStringList{"A.QBD", "a2.qbd", "b.qbd"}));
  const QList<bool> ticked{false, true, false, true};
  EXPECT_EQ(polling::NextCheckedPack(ticked, 0), 1);
  EXPECT_EQ(polling::NextCheckedPack(ticked, 2), 3);
  // A start past the last entry gives -1.
  EXPECT_EQ(polling::NextCheckedPack(ticked, 4), -1);
}

}  // namespace
}  // namespace pollingtest
