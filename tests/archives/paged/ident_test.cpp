/*
 * Checks how the option word, the program name and the edition together decide the device's name,
 * family flags and profile calls, and how answers to page requests are told apart. The
 * identification tests put text entries into a PagedState, run the identification and read the
 * outcome from a fake target that records the calls. The page tests work on the link's receive
 * buffer and on the bytes of the request address. The two groups share no state.
 */
#include <gtest/gtest.h>

#include "archives/paged/family_check.h"
#include "archives/paged/ident_apply.h"
#include "archives/paged/ident_option.h"
#include "archives/paged/page_request.h"
#include "archives/paged/page_hooks.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

// Records what the identification sets outside the paged-memory state; SetProf101 sets
// model flag 6 as the 1.01 profile does.
class FakeTarget : public IdentTarget {
 public:
  // Handed out by reference: the identification reads and changes the fake's own array, so flag 6
  // set by SetProf101 is visible to the steps after it.
  std::array<quint8, 11>& ModelFlags() override { return flags; }
  QString& ModelName() override { return name; }
  void SetProf101() override {
    calls << "101";
    flags[6] = 1;
  }
  void SetProf201(int mode) override { calls << "201:" + QString::number(mode); }
  void ApplyAccessNewC(int view) override { calls << "access:" + QString::number(view); }
  void SetDpGroupOn(bool on) override { dpGroup = on; }
  void SetNewCorFlag() override { newCor = true; }
  void ShowSerial(const QString& six) override { serial = six; }

  std::array<quint8, 11> flags{};
  // A start value that no branch assigns, so a test can tell a name that was kept from one that
  // was set.
  QString name = QStringLiteral("old");
  QStringList calls;
  bool dpGroup = false, newCor = false;
  QString serial;
};

struct Ident {
  PagedState ps;
  FakeTarget target;
  QStringList logged;
  // Holds references to ps and target and a lambda bound to this, so both must be declared before
  // it, and a copied Ident would still work on the members of the original.
  IdentContext ic{ps, target, 10, 2, [this](int, const QString& t) { logged << t; }};

  // Puts the serial number, program name and option word where the page decoding would leave them,
  // so no page is needed. LogIdentKeys then logs the keys and applies the identification to the
  // target in one go.
  void Run(const QString& word, int edition, const QString& spgn = {}) {
    ps.IdentRecNewC[0] = QStringLiteral("4711");
    ps.IdentRecNewC[3] = spgn;
    ps.IdentRecNewC[4] = word;
    ic.edition = edition;
    LogIdentKeys(ic);
  }
};

TEST(Identification, OptionWordGivesModelCodeAndSubtype) {
  // The model code is bits 5 to 7 and the sub-type bits 4 to 7, so the two overlap. 0x00A0 has
  // bits 5 and 7 set: 101 gives 5, and 1010 gives 10. In 0x0FE0 the high byte does not count, and
  // the model code is 7.
  const auto bits = OptionBitsOf(0x00A0);
  EXPECT_EQ(ModelCodeBits(bits), 5);
  EXPECT_EQ(SubtypeCodeBits(bits), 10);
  EXPECT_EQ(ModelCodeBits(OptionBitsOf(0x0FE0)), 7);
  EXPECT_EQ(SubtypeCodeBits(OptionBitsOf(0x00F0)), 15);

  Ident id;
  id.Run(QStringLiteral("00A0"), 10);
  // Bit 4 clear: the profile path. Bit 0 clear sets flag 5, so the 1.02 branch names the device.
  EXPECT_EQ(id.target.flags[5], 1);
  EXPECT_EQ(id.target.flags[9] + id.target.flags[10] + id.target.flags[0], 0);
  EXPECT_EQ(id.target.name, QStringLiteral("ЖЛЗ"));
  // The comparison covers the order of the calls too: the 1.01 profile first, then the 2.01
  // profile, with the access view applied after each.
  EXPECT_EQ(id.target.calls, (QStringList{"101", "access:0", "201:1", "access:1"}));
  EXPECT_TRUE(id.target.newCor);
  EXPECT_EQ(id.target.serial, QStringLiteral("004711"));
  EXPECT_EQ(id.logged.at(0), QStringLiteral("dSerN=4711"));
  EXPECT_TRUE(id.logged.contains(QStringLiteral("wPgV0=0x00A0")));
  EXPECT_TRUE(id.logged.contains(QStringLiteral("\"1\" 8  Rot_2  / 4-ПЛХ 5-ЖЛЗ")));
  EXPECT_TRUE(id.logged.contains(QStringLiteral("\"0\" 1  Sen_P  / P")));
  EXPECT_EQ(id.logged.last(), QStringLiteral("ЖЛЗ"));
}

TEST(Identification, EditionEightTellsTheVariantFromTheProgramName) {
  Ident tmac;
  tmac.Run(QStringLiteral("0030"), 8, QStringLiteral("ABCDET12"));
  EXPECT_EQ(tmac.ps.TmacVariant, 1);
  EXPECT_EQ(tmac.ps.TmSubtype, 3);
  EXPECT_EQ(tmac.ps.FamilyFlags[8], 1);
  EXPECT_EQ(tmac.target.name, QStringLiteral("ТАВО-TMAC"));
  // Unlike on the profile path, the 2.01 profile is not applied here.
  EXPECT_EQ(tmac.target.calls, (QStringList{"101", "access:0", "access:1"}));

  Ident tm;  // sub-type 7 without the variant letters
  tm.Run(QStringLiteral("0070"), 8, QStringLiteral("ABCDEFGH"));
  EXPECT_EQ(tm.ps.TmacVariant, 0);
  EXPECT_EQ(tm.target.name, QStringLiteral("ТАВО-TM"));

  Ident other;  // sub-type 3 keeps the previous name
  other.Run(QStringLiteral("0030"), 8, QStringLiteral("ABC"));
  EXPECT_EQ(other.target.name, QStringLiteral("old"));

  Ident tmc;  // edition 9 stops early and logs the model name
  tmc.Run(QStringLiteral("0030"), 9);
  EXPECT_EQ(tmc.ps.FamilyFlags[9], 1);
  EXPECT_EQ(tmc.target.name, QStringLiteral("ТАВО-TM_C"));
  EXPECT_EQ(tmc.logged.last(), QStringLiteral("ТАВО-TM_C"));

  Ident tsd;  // another edition: the TSD device
  tsd.Run(QStringLiteral("0030"), 0);
  EXPECT_EQ(tsd.ps.FamilyFlags[6], 1);
  EXPECT_EQ(tsd.target.name, QStringLiteral("ТАВО-ТСД"));
  EXPECT_TRUE(FamilyNotOfEdition(tsd.ps.FamilyFlags, 0));
}

TEST(Identification, ModelNamesOfTheProfileBranches) {
  struct Case {
    const char* word;
    const char* name;
    bool dp;
  };
  for (const Case c : {Case{"0041", "ЖЛТ-1.01Н", true},  // bit 0 set, model 2: flag 9, the 1.01 name
                       Case{"0011", "ТАВО-1.01НВЧ", false},
                       Case{"0010", "ТАВО-2.01НВЧ", false}, Case{"0000", "ТАВО-2.01", false},
                       Case{"0001", "ТАВО-1.01Н", false}, Case{"00C1", "ТАВО-ТСГ", false},
                       Case{"0zz", "ТАВО-2.01", false}}) {
    // A new Ident for each word, because flags set by one case would steer the next. The last word
    // is not a hex number and ends with the same name as 0000.
    Ident id;
    id.Run(QString::fromLatin1(c.word), 10);
    EXPECT_EQ(id.target.name, QString::fromUtf8(c.name)) << c.word;
    EXPECT_EQ(id.target.dpGroup, c.dp) << c.word;
  }
  // The 1.02 branch: flag 5 alone.
  Ident jlt;
  // Sets the flag by hand and calls the naming step directly, without an option word. Model 2
  // gives ЖЛТ-1.02 here, while the word 0041 above, also model 2, gives ЖЛТ-1.01Н.
  jlt.target.flags[5] = 1;
  SetModelNameNewC(jlt.ic, 2);
  EXPECT_EQ(jlt.target.name, QStringLiteral("ЖЛТ-1.02"));
  EXPECT_TRUE(jlt.target.dpGroup);
  EXPECT_EQ(jlt.target.calls, (QStringList{"access:0", "201:1"}));
  Ident plh;
  plh.target.flags[5] = 1;
  SetModelNameNewC(plh.ic, 4);
  EXPECT_EQ(plh.target.name, QStringLiteral("ПЛХ"));
  EXPECT_EQ(plh.ps.FamilyFlags[3], 1);
}

// True means a mismatch. Edition 3 demands flag 3, so a device without family flags fails there
// but passes in edition 0. Flag 8 is accepted by editions 7 and 8 and refused by 4, and edition 10
// accepts flag 3 as well.
TEST(Identification, FamilyAgainstEdition) {
  std::array<quint8, kFamilyFlags> none{}, plh{}, tm{};
  plh[3] = 1;
  tm[8] = 1;
  EXPECT_FALSE(FamilyNotOfEdition(none, 0));
  EXPECT_TRUE(FamilyNotOfEdition(plh, 1));
  EXPECT_FALSE(FamilyNotOfEdition(plh, 3));
  EXPECT_TRUE(FamilyNotOfEdition(none, 3));
  EXPECT_FALSE(FamilyNotOfEdition(tm, 8));
  EXPECT_TRUE(FamilyNotOfEdition(tm, 4));
  EXPECT_FALSE(FamilyNotOfEdition(tm, 7));
  EXPECT_FALSE(FamilyNotOfEdition(plh, 10));
}

TEST(PageAnswers, ClassificationOrder) {
  devlink::NewLink nl;
  const QByteArray head = QByteArray::fromHex("8123");
  nl.RxBufNewP = devlink::AddCrc16Inv(head);
  // The result 1 means the answer was recognised; its kind is found in ShortAnsNewP, EmptyPageNewP
  // or a filled RxBlock. A short answer is two bytes plus the inverted CRC.
  EXPECT_EQ(devlink::CheckAnswerBlock(nl), 1);
  EXPECT_EQ(nl.ShortAnsNewP, 1);

  devlink::NewLink plain;
  plain.RxBufNewP = devlink::AddCrc16(head);
  EXPECT_EQ(devlink::CheckAnswerBlock(plain), 0) << "the plain CRC is no short answer";
  EXPECT_EQ(plain.ShortAnsNewP, 0);

  devlink::NewLink ff;
  ff.RxBufNewP = QByteArray(528, '\xFF');
  EXPECT_EQ(devlink::CheckAnswerBlock(ff), 1);
  EXPECT_EQ(ff.EmptyPageNewP, 1);
  EXPECT_TRUE(ff.RxBlock.isEmpty()) << "an all-FF page is classified before the CRC test";

  devlink::NewLink page;
  QByteArray data(526, '\0');
  // Varied bytes keep the data from looking like an empty page. With the two CRC bytes the 526
  // become the 528 of a full page.
  for (int i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  page.RxBufNewP = devlink::AddCrc16Inv(data);
  EXPECT_EQ(devlink::CheckAnswerBlock(page), 1);
  EXPECT_EQ(page.RxBlock, page.RxBufNewP);

  devlink::NewLink longer;
  longer.RxBufNewP = devlink::AddCrc16Inv(data + 'x');
  EXPECT_EQ(devlink::CheckAnswerBlock(longer), 0) << "529 bytes are never a page";
  devlink::NewLink bad = page;
  // The copy brings along the block accepted above, so it is cleared first; otherwise the last
  // check could not show that the damaged page was left out. One flipped bit is enough for a
  // refusal.
  bad.RxBlock.clear();
  bad.RxBufNewP[100] = static_cast<char>(bad.RxBufNewP[100] ^ 1);
  EXPECT_EQ(devlink::CheckAnswerBlock(bad), 0);
  EXPECT_TRUE(bad.RxBlock.isEmpty());
}

TEST(PageAnswers, RequestAddressAndScanLine) {
  // The page number is sent high byte first with the top bit set: 2333 is 0x091D and becomes 89
  // 1D. Page 0 therefore still gives 80 00.
  EXPECT_EQ(PageAddressBytes(2333), QByteArray::fromHex("891D"));
  EXPECT_EQ(PageAddressBytes(0), QByteArray::fromHex("8000"));
  testsupport::TempHome home;
  QStringList lines;
  home.ctx().Part<PagedHooks>().LogScanLine = [&](const QString& l) { lines << l; };
  home.ctx().Part<PagedState>().ArcKindNewC = 3;
  home.ctx().Part<PagedState>().ArcRowNewC = 1;
  // Building the address has two side effects: it records the page as the current one in the link
  // and writes the scan line, with kind and row in two digits and the page in four.
  EXPECT_EQ(PageRequestAddress(home.ctx(), 392), QByteArray::fromHex("8188"));
  EXPECT_EQ(home.ctx().Part<devlink::NewLink>().CurPageNo, 392);
  EXPECT_EQ(lines, QStringList{QStringLiteral("strFl =03/strEEx=01/curStr=0392")});
}

}  // namespace
