/*
 * Checks how the program edition, the interface language and the access level change the texts,
 * codes, visibility and layout of the program's windows. A test writes the edition or language
 * into the shared context, calls a hook, and reads the result back from the window records in the
 * same context. The setting therefore has to be in place before the call. Those records keep their
 * state from one call to the next, so tests that loop over several editions put the flags they
 * check back to a known state in every round.
 */
#include <gtest/gtest.h>

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "archives/paged/rs_newc_record.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "params/params_hooks.h"
#include "reports/code_tables.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"

namespace {

using namespace reportstest;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class EditionViews : public ReportsTest {
 protected:
  // Language 2 gives the Russian texts; in the cases below 1 gives Ukrainian and 3 English. A test
  // that needs another language sets it before the call.
  void SetUp() override { ctx().shell.LangUI = 2; }
  p::ModbusHooks& modbus() { return ctx().Part<p::ModbusHooks>(); }
};

// Pulse code 6 and category codes 3 and 200 lie past the end of their tables and read as entry 0
// of the current language. Decoding therefore always yields a text, and a fallback cannot be told
// from a real code 0.
TEST_F(EditionViews, CodesBeyondTheTablesGiveTheTextOfCodeZero) {
  const struct {
    int lang;
    int pulse;
    const char* pulseText;
    int category;
    const char* categoryText;
  } cases[] = {{2, 6, "Торвенмар", 200, "население"},   {3, 6, "Torvenmark", 3, "population"},
               {1, 4, "Холла дискретна", 1, "загальнобудинковий"}, {2, 5, "Холла аналоговый", 2, "комбыт"},
               {3, 3, "Itron Cyble", 2, "household"}};
  for (const auto& c : cases) {
    ctx().shell.LangUI = quint8(c.lang);
    EXPECT_EQ(modbus().PulseSensText(c.pulse), S(c.pulseText)) << c.lang << " " << c.pulse;
    EXPECT_EQ(modbus().ConsumerCatText(c.category), S(c.categoryText)) << c.lang << " " << c.category;
  }
}

// A known text encodes as its code and three zero bytes; a text the table does not hold in the
// interface language gives the refused field FF FF FF FF, never code 0.
TEST_F(EditionViews, TextsEncodeAsTheirCodeAndUnknownTextsAreRefused) {
  // Four FF bytes cannot be confused with code 0, whose field is four zero bytes.
  const QByteArray refused(4, char(0xFF));
  // The explicit length 4 is needed because a QByteArray built from a plain literal ends at the
  // first zero byte. Blanks around a text do not matter, but its language does: "Hall analog" is
  // code 5 in English and refused in Russian.
  const struct {
    int lang;
    const char* text;
    QByteArray field;
  } pulses[] = {{2, "Itron  Cyble", QByteArray("\x03\0\0\0", 4)},
                {2, " Холла аналоговый ", QByteArray("\x05\0\0\0", 4)},
                {3, "Hall analog", QByteArray("\x05\0\0\0", 4)},
                {2, "Торвенмар", QByteArray(4, '\0')},
                {2, "Hall analog", refused},
                {2, "Indukt", refused},
                {2, "", refused}};
  for (const auto& c : pulses) {
    ctx().shell.LangUI = quint8(c.lang);
    EXPECT_EQ(modbus().EncPulseSensType(S(c.text)), c.field) << c.text;
  }
  ctx().shell.LangUI = 1;
  EXPECT_EQ(modbus().EncConsumerCat(S("ком бут")), QByteArray("\x02\x00\x00\x00", 4));
  EXPECT_EQ(modbus().EncConsumerCat(S("населення")), QByteArray(4, '\0'));
  // This is the Russian word, while the interface is Ukrainian, whose own word for the same code 2
  // was accepted above.
  EXPECT_EQ(modbus().EncConsumerCat(S("комбыт")), refused);
}

// Read-only state and colour must change together, so that a locked control also looks locked. The
// list names every control the test expects the level to reach.
TEST_F(EditionViews, AccessLevelLocksOrOpensTheWholePlhPanel) {
  const p::Ctl panel[] = {p::leEIC,    p::leIdentPLH, p::leQmax,   p::leQmin,   p::leMeter,  p::leQtrn,
                          p::cbKimp,   p::leQtrs,     p::leNumMeter, p::meDataC, p::meHour, p::seCorTm,
                          p::meContTm, p::cbWinterSum, p::curArc,  p::cbTypeM,  p::cbTypeUser};
  auto& apply = ctx().Part<p::Hooks>().ApplyAccessLevelPLH;
  apply(0);
  for (p::Ctl id : panel) {
    EXPECT_TRUE(cor().ReadOnly(id)) << cor().Name(id).toStdString();
    EXPECT_EQ(cor().Colour(id), shell::ColourRole::Inactive) << cor().Name(id).toStdString();
  }
  // A control outside the panel stays open at level 0: the lock goes by control and does not cover
  // the whole window.
  EXPECT_FALSE(cor().ReadOnly(p::LabeledEdit5));
  const auto& exch = ctx().Part<archives::RsNewCRecord>();
  EXPECT_EQ(exch.Caption(archives::RsNewCRecord::lViewCor), S("Опрашиваемые ПЛХ"));
  EXPECT_EQ(exch.Caption(archives::RsNewCRecord::CheckBox_Look), S("поиск ПЛХ"));
  // Level 1 is applied on top of level 0, so it has to undo both the lock and the colour.
  apply(1);
  for (p::Ctl id : panel) {
    EXPECT_FALSE(cor().ReadOnly(id)) << cor().Name(id).toStdString();
    EXPECT_EQ(cor().Colour(id), shell::ColourRole::Normal);
  }
}

// PrepareCorrectPanels fills the meter list, sets captions and picks the visible controls in one
// call, and it does so by edition, which is why the edition is set first.
TEST_F(EditionViews, PlhViewOfTheParametersWindow) {
  ctx().shell.ProgEdition = 3;
  ctx().Part<shell::MainHooks>().PrepareCorrectPanels();
  const QStringList meters = cor().Items(p::ComboBox2);
  ASSERT_EQ(meters.size(), 65);
  EXPECT_EQ(meters.first(), S("Самгаз RS/2001-2 G1,6"));
  // The closing blank belongs to the entry, as do the double blanks in others; texts are compared
  // exactly, so tidying them would break the match.
  EXPECT_EQ(meters[3], S("Самгаз RS/2001-2 Р G1,6 "));
  EXPECT_EQ(meters[20], S("Самгаз RS/2,4-1  G6"));
  // Three neighbouring entries have the same name, so the name alone does not say which one is
  // selected; the position does.
  EXPECT_EQ(meters.mid(26, 3), QStringList(3, S("ВК G4")));
  EXPECT_EQ(meters[52], S("ВК  G10"));
  EXPECT_EQ(meters.last(), S("AMG10T G10"));
  EXPECT_EQ(cor().Caption(p::Label1), S("Номер ПЛХ"));
  EXPECT_EQ(cor().Caption(p::LabeledEdit29), S("Клиент"));
  EXPECT_EQ(cor().Caption(p::newCorr), S("ОПРОС ПЛХ"));
  EXPECT_TRUE(cor().Visible(p::pPLH));
  EXPECT_TRUE(cor().Visible(p::leIdentPLH));
  EXPECT_TRUE(cor().Visible(p::N25));
  // These stay hidden in edition 3, together with the three grids below.
  for (p::Ctl id : {p::TabbedNotebook1, p::N16, p::BD, p::rdLPT, p::ProgressBar1, p::Label5})
    EXPECT_FALSE(cor().Visible(id)) << cor().Name(id).toStdString();
  for (const QString& grid : {QStringLiteral("StringGrid6"), QStringLiteral("StringGrid_Rez"), QStringLiteral("strGr_AlHour")})
    EXPECT_FALSE(cor().GridVisible(grid)) << grid.toStdString();
}

// The counterpart of the test above: edition 0 keeps the grid that edition 3 hides and gets no
// meter list.
TEST_F(EditionViews, OtherEditionsKeepTheirGrids) {
  ctx().shell.ProgEdition = 0;
  ctx().Part<shell::MainHooks>().PrepareCorrectPanels();
  EXPECT_TRUE(cor().GridVisible(QStringLiteral("StringGrid6")));
  EXPECT_TRUE(cor().Items(p::ComboBox2).isEmpty());
  ctx().shell.ProgEdition = 5;
  // Called alone, on the window the edition 0 call has left behind; the identifier field and N25
  // must be hidden afterwards.
  ctx().Part<p::CorrectHooks>().SetCorViewEdition();
  EXPECT_FALSE(cor().Visible(p::leIdentPLH));
  EXPECT_FALSE(cor().Visible(p::N25));
}

TEST_F(EditionViews, ArchiveColumnWidthsOfEditionThree) {
  // The column counts of the newer correctors' grids.
  for (const auto& [grid, cols] : {std::pair{"StringGrid6", 25}, {"StringGrid1", 25}, {"StringGrid3", 25},
                                   {"StringGrid4", 17}, {"strGr_AlHour", 17}, {"StringGrid5", 14}})
    cor().Grid(QString::fromLatin1(grid)).SetColCount(cols);
  // The column counts have to be set before this call, since a width can only be held for a column
  // that exists.
  ctx().Part<archives::PageHooks>().SetArcColWidths();
  const auto widths = [this](const char* grid, int cols) {
    QList<int> w;
    for (int c = 0; c < cols; ++c) w << cor().Grid(QString::fromLatin1(grid)).ColWidth(c);
    return w;
  };
  // A width of 1 leaves a column all but invisible while its cells stay in the grid. Thirteen
  // widths are written out, and the loop below fills up to 25 with 1.
  QList<int> vol = {60, 120, 100, 120, 1, 120, 1, 1, 100, 1, 1, 120, 100};
  while (vol.size() < 25) vol << 1;
  for (const char* grid : {"StringGrid6", "StringGrid1", "StringGrid3"}) EXPECT_EQ(widths(grid, 25), vol) << grid;
  // Both alarm grids share this layout. Columns 4, 6, 8, 12 and 14 to 16 shrink to 1, so the
  // seconds and the code are still there to read but not to see.
  const QList<int> alarm = {45, 80, 50, 350, 1, 140, 1, 140, 1, 100, 70, 80, 1, 90, 1, 1, 1};
  EXPECT_EQ(widths("StringGrid4", 17), alarm);
  EXPECT_EQ(widths("strGr_AlHour", 17), alarm);
  EXPECT_EQ(widths("StringGrid5", 14), QList<int>({70, 120, 100, 1, 1, 1, 100, 120, 1, 1, 1, 1, 1, 1}));
}

TEST_F(EditionViews, SettingsWindowReducedToItsCorrectorPort) {
  using R = shell::SettingsRecord;
  auto& rec = ctx().Part<R>();
  for (quint8 edition : {3, 4}) {
    ctx().shell.ProgEdition = edition;
    // Each flag starts opposite to a result expected below: chStopMod must become visible, and
    // cbModem_MB must go in edition 4. A hook that did nothing would fail.
    rec.SetVisible(R::cbModem_MB, true);
    rec.SetVisible(R::chStopMod, false);
    ctx().Part<shell::Hooks>().SetSettingsView();
    EXPECT_EQ(rec.FormSize(), QSize(240, 300));
    for (R::Id id : {R::Panel2, R::pRS_Mod, R::pRS_DRN, R::pLPT, R::pDRN_Tavo, R::lNameV, R::GroupBox_Synch,
                     R::GroupBox_Modem, R::conRS, R::Panel7})
      EXPECT_FALSE(rec.Visible(id)) << rec.Name(id).toStdString();
    EXPECT_TRUE(rec.Visible(R::chStopMod));
    // The one difference between the two editions: the modem box stays visible in 3 and is hidden
    // in 4.
    EXPECT_EQ(rec.Visible(R::cbModem_MB), edition == 3) << int(edition);
  }
}

TEST_F(EditionViews, PanelTakesTheShownParameters) {
  const std::pair<p::Ctl, p::Ctl> copies[] = {{p::LabeledEdit12, p::leIdentPLH}, {p::LabeledEdit6, p::leQmax},
                                              {p::ComboBox9, p::cbKimp},         {p::StaticText11, p::leQcur},
                                              {p::SpinEdit1, p::seCorTm},         {p::ComboBox4, p::curArc}};
  // Each source gets its own number, 1 to 6, so a copy that lands in the wrong field shows up. The
  // count restarts before the check to give the same numbers in the same order.
  int n = 0;
  for (const auto& [from, to] : copies) cor().SetText(from, QString::number(++n));
  ctx().Part<p::Hooks>().CopyToPlhPanel();
  n = 0;
  for (const auto& [from, to] : copies) EXPECT_EQ(cor().Text(to), QString::number(++n)) << cor().Name(to).toStdString();
}

TEST_F(EditionViews, ExchangeWindowOfThePlhEditions) {
  using N = archives::RsNewCRecord;
  auto& rec = ctx().Part<N>();
  const struct {
    quint8 edition;
    quint8 lang;
    const char* maker;  // empty: the window is left as it is
  } cases[] = {{3, 1, "ВИРОБНИК"}, {5, 2, "ПРОИЗВОДИТ."}, {8, 3, "MANUFACTUR."}, {9, 2, ""}, {0, 2, ""}};
  for (const auto& c : cases) {
    // Set before each round, as the record still holds the result of the last one. The values are
    // opposite to the PLH view, so for 3, 5 and 8 the hook must change them, and for 9 and 0 it
    // must leave them, caption "x" included.
    rec.SetVisible(N::TB_WrPP_PLH, false);
    rec.SetVisible(N::leSetPass_B, true);
    rec.SetCaption(N::leChPass_Met, QStringLiteral("x"));
    ctx().shell.ProgEdition = c.edition;
    ctx().shell.LangUI = c.lang;
    ctx().Part<archives::ExchWindowHooks>().SetNewCorWinView();
    // An empty maker text marks the editions the hook does not touch; its first character is then
    // the closing zero.
    const bool plh = *c.maker != 0;
    EXPECT_EQ(rec.Visible(N::TB_WrPP_PLH), plh) << int(c.edition);
    EXPECT_EQ(rec.Visible(N::leSetPass_B), !plh) << int(c.edition);
    EXPECT_EQ(rec.Caption(N::leChPass_Met), plh ? S(c.maker) : QStringLiteral("x")) << int(c.edition);
  }
}

}  // namespace
