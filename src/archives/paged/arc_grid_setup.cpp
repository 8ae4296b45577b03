/*
 * Prepares the archive grids before pages are decoded into them: column counts, head texts, widths
 * and the starting row. SetNewCArcGrids lays down the shared heads and then lets the functions for
 * editions 4, 5, 6 and 8 write theirs over them, so that order matters. Texts come from constant
 * tables and are turned into QStrings once and cached. The grids belong to CorrectRecord and are
 * left hidden until the load ends, when LayoutNewCPanels also picks the alarm panels to show.
 */
#include "arc_grid_setup.h"

#include <QHash>
#include <array>
#include <map>
#include <utility>

#include "arc_area_tab.h"
#include "page_hooks.h"
#include "paged_state.h"
#include "params/correct_record.h"
#include "params/params_hooks.h"
#include "shell/app_context.h"

namespace archives {

namespace {

// A width of 1 keeps a column and its cells in the grid but leaves it practically out of sight.
struct Head {
  const char* ua;
  const char* ru;
  const char* en;
  int width;
};

const char* HeadText(const Head& h, int lang) { return lang == 1 ? h.ua : lang == 3 ? h.en : h.ru; }

// Heads of columns 12 to 24. Column 24, the last, is where the page decoder puts the whole record
// as hexadecimal text.
const Head kDayExtra[13] = {
    {"V лічил.", "V счётч.", "V meter", 100},
    {"Vстд.загальний", "Vстд.общий", "Vstd.general", 100},
    {"E(ГДж)", "E(ГДж)", "E(GJ)", 70},
    {"Eзаг.(ГДж)", "Eсум.(ГДж)", "Esum.(GJ)", 100},
    {"dP", "dP", "dP", 70},
    {"Ктc", "Ктc", "Kts", 70},
    {"Густина", "Плотность", "Density", 80},
    {"CO2", "CO2", "CO2", 70},
    {"N2", "N2", "N2", 70},
    {"Вища теп.згор", "Высшая тепл.сгор", "Heat of combustion", 90},
    {"d4V2", "d4V2", "d4V2", 1},
    {"d4V3", "d4V3", "d4V3", 1},
    {"StrD", "StrD", "StrD", 1},
};

// Heads of columns 8 to 13, which with the eight before them make the 14 columns of the
// operational grid.
const Head kOperExtra[6] = {
    {"Vстд.загальний", "Vстд.общий", "Vstd.general", 100}, {"dP", "dP", "dP", 70},
    {"Kt", "Kt", "Kt", 70},                                {"Eзаг.", "Eсум.", "Esum.", 100},
    {"Vроб.авр.доб.", "Vраб.авр.сут.", "Vwrk.alr.day", 100}, {"Vстд.авр.доб.", "Vстд.авр.сут.", "Vstd.alr.day", 100},
};

// The order must match the columns AddAlarmEntryRow fills. Times in plain seconds sit in narrow
// columns beside their readable form, such as 8 and 9 for the total time.
const Head kAlarmHeads[17] = {
    {"N зап.", "N зап.", "N wri.", 45},
    {"дата", "дата", "date", 80},
    {"час", "время", "time", 50},
    {"аварія", "авария", "alarm", 350},
    {"початок сек", "начало сек", "start sec", 1},
    {"початок", "начало", "start", 140},
    {"завершення сек", "окончание сек", "end of sec", 1},
    {"завершення", "окончание", "end", 140},
    {"сум.час сек", "сум.время сек", "sum. time sec", 1},
    {"сум.час", "сум.время", "sum. time", 100},
    {"повторів", "повторов", "repetitions", 70},
    {"Vроб", "Vраб", "Vwork", 80},
    {"Vстд", "Vстд", "Vstd", 80},
    {"піков.знач.", "пиков.знач.", "peak value", 90},
    {"wSeS", "wSeS", "wSeS", 1},
    {"wSeC", "wSeC", "wSeC", 1},
    {"Код аварії", "Код аварии", "Alarm code", 1},
};

constexpr Head kNone = {"", "", "", 1};

// The first index is the variant SetNewCArcHeads picks. Variant 1 has eight S columns and no
// volume columns, and kNone fills columns 3 and 4 so that the flags and state columns stay at 13
// to 15.
const Head kTmDay[2][16] = {
    {{"Nзап.", "Nзап.", "Nwri.", 30}, {"ДАТА", "ДАТА", "DATE", 120}, {"ЧАС", "ВРЕМЯ", "TIME", 70},
     {"Vроб. 1 імп.", "Vраб 1 имп.", "Vwork 1 imp.", 80}, {"Vроб. 2 імп.", "Vраб 2 имп.", "Vwork 2 imp.", 80},
     {"S1", "S1", "S1", 80}, {"S2", "S2", "S2", 80}, {"S3", "S3", "S3", 80}, {"S4", "S4", "S4", 80},
     {"S5", "S5", "S5", 80}, {"S6", "S6", "S6", 80}, {"Vсум. 1 імп.", "Vсум. 1 имп.", "Vsum 1 imp.", 100},
     {"Vсум. 2 імп.", "Vсум. 2 имп.", "Vsum 2 imp.", 100}, {"Flags", "Флаги ", "Flags", 100},
     {"Поточний стан", "Тек.состояние", "Current state", 110}, {"Накопичений стан", "Нак.состояние", "Accum.state", 110}},
    {{"Nзап.", "Nзап.", "Nwri.", 30}, {"ДАТА", "ДАТА", "DATE", 120}, {"ЧАС", "ВРЕМЯ", "TIME", 70}, kNone, kNone,
     {"S1", "S1", "S1", 80}, {"S2", "S2", "S2", 80}, {"S3", "S3", "S3", 80}, {"S4", "S4", "S4", 80},
     {"S5", "S5", "S5", 80}, {"S6", "S6", "S6", 80}, {"S7", "S7", "S7", 80}, {"S8", "S8", "S8", 80},
     {"Flags", "Флаги ", "Flags", 100}, {"Поточний стан", "Тек.состояние", "Current state", 110},
     {"Накопичений стан", "Нак.состояние", "Accum.state", 110}},
};

// Here the gap of variant 1 is at columns 11 and 12, and the flags come last, at column 15 with
// width 1.
const Head kTmOper[2][16] = {
    {{"Nзап.", "Nзап.", "Nwri.", 30}, {"ДАТА", "ДАТА", "DATE", 120}, {"ЧАС", "ВРЕМЯ", "TIME", 70},
     {"S1", "S1", "S1", 80}, {"S2", "S2", "S2", 80}, {"S3", "S3", "S3", 80}, {"S4", "S4", "S4", 80},
     {"S5", "S5", "S5", 80}, {"S6", "S6", "S6", 80}, {"Vсум. 1 імп.", "Vсум. 1 имп.", "Vsum 1 imp.", 1},
     {"Vсум. 2 імп.", "Vсум. 2 имп.", "Vsum 2 imp.", 1}, {"Vдобу 1 імп.", "Vсутки 1 имп.", "Vday 1 imp.", 1},
     {"Vдобу 2 імп.", "Vсутки 2 имп.", "Vday 2 imp.", 1}, {"Поточний стан", "Тек.состояние", "Current state", 100},
     {"Накопичений стан", "Нак.состояние", "Accum.state", 100}, {"Flags", "Флаги ", "Flags", 1}},
    {{"Nзап.", "Nзап.", "Nwri.", 30}, {"ДАТА", "ДАТА", "DATE", 120}, {"ЧАС", "ВРЕМЯ", "TIME", 70},
     {"S1", "S1", "S1", 80}, {"S2", "S2", "S2", 80}, {"S3", "S3", "S3", 80}, {"S4", "S4", "S4", 80},
     {"S5", "S5", "S5", 80}, {"S6", "S6", "S6", 80}, {"S7", "S7", "S7", 80}, {"S8", "S8", "S8", 80}, kNone, kNone,
     {"Поточний стан", "Тек.состояние", "Current state", 100}, {"Накопичений стан", "Нак.состояние", "Accum.state", 100},
     {"Flags", "Флаги ", "Flags", 1}},
};

// Heads of editions 4, 5 and 6: text, width of editions 4 and 5, width of edition 6.
struct VolHead {
  const char* text;
  int width45;
  int width6;
};
const VolHead kVolDay[15] = {
    {"Nзап.", 30, 30},      {"ДАТА", 120, 120},     {"ВРЕМЯ", 70, 70}, {"Vраб(м.куб)", 100, 1},
    {"Vвнш(м.куб)", 100, 1}, {"S1", 100, 100},      {"S2", 100, 100},  {"S3", 100, 100},
    {"S4", 100, 100},       {"T", 100, 1},          {"", 1, 1},        {"", 1, 1},
    {"V счётчика", 120, 1}, {"", 1, 1},             {"Err", 1, 1},
};
// Both widths are equal in every row, which lets VolHeads use width45 for edition 6 too.
const VolHead kVolAlarm[17] = {
    {"N зап.", 45, 45}, {"дата", 80, 80},       {"время", 50, 50},      {"авария", 350, 350},
    {"начало сек", 1, 1}, {"начало", 140, 140}, {"окончание сек", 1, 1}, {"окончание", 140, 140},
    {"сум.время сек", 1, 1}, {"сум.время", 100, 100}, {"повторов", 70, 70}, {"Vраб", 80, 80},
    {"Min", 90, 90},    {"Max", 90, 90},        {"", 1, 1},             {"", 1, 1},
    {"", 1, 1},
};

// Grid names as literals, for the visibility the record keeps by name: a look-up makes no text.
const QString kDayGrids[3] = {QStringLiteral("StringGrid6"), QStringLiteral("StringGrid1"),
                              QStringLiteral("StringGrid3")};
const QString kAlarmGrids[2] = {QStringLiteral("strGr_AlHour"), QStringLiteral("StringGrid4")};
// Same order as kAllIds, because SetNewCArcGrids walks both with one index. The alarm pair is
// reversed against kAlarmGrids, so take care with positions 5 and 6.
const QString kAllGrids[8] = {kDayGrids[0],     kDayGrids[1],    kDayGrids[2],
                              QStringLiteral("StringGrid5"),     QStringLiteral("StringGrid2"),
                              kAlarmGrids[1],   kAlarmGrids[0],  QStringLiteral("StringGrid_Rez")};
// The same grids by their ids, for the grids themselves.
using params::ArcGrid;
constexpr ArcGrid kDayIds[3] = {ArcGrid::StringGrid6, ArcGrid::StringGrid1, ArcGrid::StringGrid3};
constexpr ArcGrid kAlarmIds[2] = {ArcGrid::strGr_AlHour, ArcGrid::StringGrid4};
constexpr ArcGrid kAllIds[8] = {kDayIds[0],           kDayIds[1],           kDayIds[2],   ArcGrid::StringGrid5,
                                ArcGrid::StringGrid2, kAlarmIds[1],         kAlarmIds[0], ArcGrid::StringGrid_Rez};

// The record's grids of the ids, in their order.
template <size_t N>
std::array<shell::GridModel*, N> Gs(shell::AppContext& ctx, const params::ArcGrid (&ids)[N]) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  std::array<shell::GridModel*, N> grids{};
  for (size_t i = 0; i < N; ++i) grids[i] = &rec.Grid(ids[i]);
  return grids;
}

// A head text of the tables as a QString, made once per text: the cells then share it.
const QString& HeadString(const char* text) {
  // The key is an address, so only texts that live as long as the program may be passed: a reused
  // buffer would bring back the old text. An insert can move the entries, so use or copy the
  // returned text before the next call.
  static QHash<const char*, QString> made;  // by the address of the table's text
  auto it = made.constFind(text);
  if (it == made.cend()) it = made.insert(text, QString::fromUtf8(text));
  return *it;
}

// The head texts of a table in a language, made once per table and language (the references
// stay valid).
template <size_t N>
const QList<QString>& HeadTexts(const Head (&table)[N], int lang) {
  // A map keeps its nodes in place, so adding a language does not move lists already handed out.
  // The table's address is part of the key, which keeps the two variants of one table apart.
  static std::map<std::pair<const Head*, int>, QList<QString>> made;
  QList<QString>& texts = made[{table, lang}];
  if (texts.isEmpty())
    for (const Head& h : table) texts << HeadString(HeadText(h, lang));
  return texts;
}

// The head of a column: its width, and its text, set only where the cell holds another.
void SetHead(shell::GridModel& g, int col, const QString& text, int width) {
  g.SetColWidth(col, width);
  g.SetCell(col, 0, text);
}

// The day table has 15 heads for 25 columns; the other ten get an empty head and width 1, so no
// former head stays there.
void VolHeads(shell::AppContext& ctx, bool ed6) {
  const auto day = Gs(ctx, kDayIds);
  for (int c = 0; c < 25; ++c) {
    const VolHead h = c < 15 ? kVolDay[c] : VolHead{"", 1, 1};
    for (shell::GridModel* g : day) SetHead(*g, c, HeadString(h.text), ed6 ? h.width6 : h.width45);
  }
  const int ed = ctx.shell.ProgEdition;
  const auto alarm = Gs(ctx, kAlarmIds);
  for (int c = 0; c < 17; ++c)
    for (size_t i = 0; i < alarm.size(); ++i) {
      int width = kVolAlarm[c].width45;
      // Column 11, the working volume, is narrowed in StringGrid4 only; with edition 6
      // strGr_AlHour keeps it at 80.
      if (c == 11 && kAlarmIds[i] == ArcGrid::StringGrid4 && (ed == 6 || ed == 8 || ed == 9)) width = 1;
      SetHead(*alarm[i], c, HeadString(kVolAlarm[c].text), width);
    }
}

}  // namespace

void SetNewCArcGrids(shell::AppContext& ctx) {
  const int ed = ctx.shell.ProgEdition;
  const int lang = ctx.shell.LangUI;
  // The hook runs first, so the counts and heads set below have the last word.
  if (auto& hook = ctx.Part<params::Hooks>().SetArcGridCols) hook();
  const auto all = Gs(ctx, kAllIds);
  const std::array<shell::GridModel*, 3> day = {all[0], all[1], all[2]};
  const std::array<shell::GridModel*, 2> alarm = {all[6], all[5]};  // as kAlarmGrids
  shell::GridModel& oper = *all[3];
  for (shell::GridModel* g : day) g->SetColCount(25);
  oper.SetColCount(ed == 8 ? 16 : 14);
  all[4]->SetColCount(8);
  for (shell::GridModel* g : alarm) g->SetColCount(17);
  // Editions 4, 5, 6 and 8 write all 25 heads of these grids further down, so the extra heads
  // would be lost work for them.
  if (ed != 4 && ed != 5 && ed != 6 && ed != 8) {
    const QList<QString>& texts = HeadTexts(kDayExtra, lang);
    for (int i = 0; i < 13; ++i) SetHead(*day[0], 12 + i, texts[i], kDayExtra[i].width);
    // Starts at 1: column 12, the meter volume, gets its head in StringGrid6 only.
    for (int i = 1; i < 13; ++i)
      for (shell::GridModel* g : {day[1], day[2]}) SetHead(*g, 12 + i, texts[i], kDayExtra[i].width);
  }
  const QList<QString>& operTexts = HeadTexts(kOperExtra, lang);
  for (int i = 0; i < 6; ++i) SetHead(oper, 8 + i, operTexts[i], kOperExtra[i].width);
  const QList<QString>& alarmTexts = HeadTexts(kAlarmHeads, lang);
  for (int c = 0; c < 17; ++c)
    for (shell::GridModel* g : alarm) SetHead(*g, c, alarmTexts[c], kAlarmHeads[c].width);
  // The grids of areas 1..5 (kAllGrids' first five): a grid is numbered for its area's
  // records and then left with its first kEndRows rows, so only those are made and numbered.
  constexpr int kEndRows = 3;
  for (int i = 0; i < 5; ++i) {
    shell::GridModel& g = *all[size_t(i)];
    // These areas hold from 32 to 1536 records, so n is 2, and rows 1 and 2 get the numbers 0 and
    // 1.
    const int n = qMin(int(ArcAreaCell(i + 1, kAreaRecords)), kEndRows - 1);
    g.SetRowCount(n + 1);
    static const QString kNumbers[kEndRows - 1] = {QStringLiteral("0"), QStringLiteral("1")};
    for (int r = 1; r <= n; ++r) g.SetCell(0, r, kNumbers[r - 1]);
  }
  PageHooks& hooks = ctx.Part<PageHooks>();
  if (ed == 3 && hooks.SetArcColWidths) hooks.SetArcColWidths();
  // For edition 8 this writes all 16 heads of the operational grid, over the six extra ones set
  // above.
  if (ed == 8) SetNewCArcHeads(ctx);
  if (ed == 4 || ed == 5) SetNewCArcHeadsVol(ctx);
  if (ed == 6) SetNewCArcHeadsTSD(ctx);
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  for (size_t i = 0; i < all.size(); ++i) {
    rec.SetGridVisible(kAllGrids[i], false);
    all[i]->SetRowCount(kEndRows);
    // Decoding writes at the current row and then moves down, so a load has to start from row 1 or
    // its records would land below older ones.
    all[i]->SetRow(1);
  }
}

void SetNewCArcHeads(shell::AppContext& ctx) {
  // Any variant but 1 uses the first table.
  const int v = ctx.Part<PagedState>().TmacVariant == 1 ? 1 : 0;
  const int lang = ctx.shell.LangUI;
  const auto day = Gs(ctx, kDayIds);
  const QList<QString>& dayTexts = HeadTexts(kTmDay[v], lang);
  for (int c = 0; c < 25; ++c) {
    const Head& h = c < 16 ? kTmDay[v][c] : kNone;
    const QString& text = c < 16 ? dayTexts[c] : HeadString(kNone.ru);
    for (shell::GridModel* g : day) SetHead(*g, c, text, h.width);
  }
  shell::GridModel& oper = ctx.Part<params::CorrectRecord>().Grid(ArcGrid::StringGrid5);
  const QList<QString>& operTexts = HeadTexts(kTmOper[v], lang);
  for (int c = 0; c < 16; ++c) SetHead(oper, c, operTexts[c], kTmOper[v][c].width);
}

void SetNewCArcHeadsVol(shell::AppContext& ctx) { VolHeads(ctx, false); }

void SetNewCArcHeadsTSD(shell::AppContext& ctx) { VolHeads(ctx, true); }

void LayoutNewCPanels(shell::AppContext& ctx, bool visible) {
  using namespace params;
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  static const shell::ControlKey kSelDayHour(QStringLiteral("selDayHour"));
  if (rec.Has(kSelDayHour)) rec.SetVisible(kSelDayHour, visible);
  rec.SetVisible(lAlarmDay, visible);
  // The alarm grids are shown whatever the flag is; the choice between day and hour is made by the
  // panels below.
  rec.SetGridVisible(kAlarmGrids[1], true);
  rec.SetGridVisible(kAlarmGrids[0], true);
  if (!visible) {
    // Hiding also resets the choice, so the tests below then leave PanAlDay as the only panel.
    rec.SetChecked(rdAlDay, true);
    rec.SetChecked(rbAlHour, false);
    rec.SetChecked(rbAlAll, false);
  }
  // rdAlDay wins over the other two and is also the fallback: with rdAlDay and rbAlAll both ticked
  // only PanAlDay shows, and with none ticked likewise. The splitter shows only when both panels
  // do.
  const bool all = rec.Checked(rbAlAll) && !rec.Checked(rdAlDay);
  const bool hour = rec.Checked(rbAlHour) && !rec.Checked(rdAlDay) && !all;
  const bool day = !hour && !all;
  rec.SetVisible(PanAlDay, day || all);
  rec.SetVisible(PanAlHour, hour || all);
  rec.SetVisible(Splitter_Alarm, all);
}

bool ShowRezUnpack(shell::AppContext& ctx, bool show) {
  auto& debug = ctx.Part<PageHooks>().MainDebugTicked;
  // An unset hook counts as an unticked box.
  return show && debug && debug();
}

}  // namespace archives
