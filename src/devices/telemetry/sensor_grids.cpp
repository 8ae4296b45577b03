/*
 * Titles, normalises, copies and encodes the sensor tables of the editor. One small Table value
 * selects the analog or discrete lookups, so the same row functions serve both grids. The name in
 * column 2 is the leading value: SetupEditorGrids brings the letter in column 1 into line with it,
 * and EncodeEditorGrids later reads only the letters and actions. Normalise after a name changes
 * and before encoding, or the old letter goes into the text.
 */
#include "sensor_grids.h"

#include "archives/paged/exchange_state.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "sensor_tables.h"
#include "sensor_texts.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "tm_record.h"
#include "tm_state.h"

namespace devices {

namespace {

// The names of letters 1.. of a grid's table and their letters.
struct Table {
  bool analog;
  // Matters for discrete names only; the analog lookups ignore it.
  bool listB;
  int lang;

  QChar Letter(int code) const { return analog ? AnLetter(code) : DiLetter(code); }
  int CodeOf(QChar letter) const { return analog ? AnCodeOf(letter) : DiCodeOf(letter); }
  QString Name(int code) const { return analog ? AnName(code, lang) : DiName(code, lang, listB); }
  int CodeOfName(const QString& name) const {
    return analog ? AnCodeOfName(name, lang) : DiCodeOfName(name, lang, listB);
  }
};

// An empty cell counts as the letter "0", which stands for no sensor.
QChar FirstChar(const QString& s) { return s.isEmpty() ? QChar(u'0') : s[0]; }

// The letter that carries the name: the row's own when its name is this one (so "*" rows
// keep P..S or X..Z, H..J or S), else the first with the name; "0" when none carries it.
QChar LetterOfRow(const Table& t, QChar own, const QString& name) {
  const int ownCode = t.CodeOf(own);
  if (ownCode != 0 && t.Name(ownCode) == name) return own;
  // Code 0 covers both "no sensor" and a name that is not in the table, and either one ends as
  // "0".
  const int code = t.CodeOfName(name);
  return code != 0 ? t.Letter(code) : QChar(u'0');
}

// The name wins over the letter: if a row has one sensor's letter but another's name, the letter
// is replaced. A name that no letter carries clears the whole row.
void NormaliseRows(shell::GridModel& g, const Table& t) {
  for (int r = 1; r < g.RowCount(); ++r) {
    const QChar letter = LetterOfRow(t, FirstChar(g.Cell(1, r)), g.Cell(2, r));
    g.SetCell(1, r, letter);
    // Writing the no-sensor text here makes the next test succeed, so an unknown name is cleared
    // by the same branch as an empty one.
    if (letter == u'0') g.SetCell(2, r, NoSensorText());
    if (g.Cell(2, r) == NoSensorText() || g.Cell(2, r).isEmpty()) {
      g.SetCell(1, r, QStringLiteral("0"));
      for (int c = 2; c < g.ColCount(); ++c) g.SetCell(c, r, NoSensorText());
    }
  }
}

void CopyCells(const shell::GridModel& from, shell::GridModel& to) {
  for (int r = 1; r < from.RowCount(); ++r)
    for (int c = 1; c < from.ColCount(); ++c) to.SetCell(c, r, from.Cell(c, r));
}

QString EncodeGrid(const shell::GridModel& g, const Table& t) {
  QString letters, digits;
  for (int r = 1; r < g.RowCount(); ++r) {
    // Going through the code and back turns a letter that is not in the table into the no-sensor
    // letter instead of passing it on.
    letters += t.Letter(t.CodeOf(FirstChar(g.Cell(1, r))));
    // Gives one character per row, so action codes have to stay within 0 to 9; code 2 becomes "2".
    digits += QChar(u'0' + ActionCodeOf(g.Cell(3, r), t.lang));
  }
  // Padding the letters to 16 puts the first action digit at position 17, where DecodeSensorConfig
  // looks for it. Without it, a grid of fewer than 16 rows would shift the digits forward.
  return PadZeros(letters, 16) + PadZeros(digits, 16);
}

}  // namespace

void SetSensorGridTitles(shell::GridModel& grid, bool analog, int lang) {
  // Language 3 is English; the other languages share one set of titles.
  const bool en = lang == 3;
  const QString code = en ? QStringLiteral("The code") : QStringLiteral("Код");
  const QString type = en ? QStringLiteral("Sensor type") : QStringLiteral("Тип датчика");
  const QString chan = en ? QStringLiteral("channel") : QStringLiteral("канал");
  const QStringList titles = analog ? QStringList{"N", code, type, "Err", "min", "max", chan}
                                    : QStringList{"N", code, type, "Err", chan};
  grid.SetRowTexts(0, titles);
  for (int r = 1; r < grid.RowCount(); ++r) grid.SetCell(0, r, QString::number(r));
}

void SetupEditorGrids(shell::AppContext& ctx, TmRecord& tm) {
  const int lang = ctx.shell.LangUI;
  SetSensorGridTitles(tm.SG_AnS(), true, lang);
  SetSensorGridTitles(tm.SG_DiS(), false, lang);
  // The braces give analog, listB and language in that order. The analog table passes false for
  // listB because it has no second list.
  NormaliseRows(tm.SG_AnS(), {true, false, lang});
  NormaliseRows(tm.SG_DiS(), {false, DiListB(ctx.shell.ProgEdition), lang});
}

void CopyGridsFromCorrect(shell::AppContext& ctx, TmRecord& tm) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  CopyCells(rec.Grid(QStringLiteral("sgWin_An")), tm.SG_AnS());
  CopyCells(rec.Grid(QStringLiteral("sgWin_Di")), tm.SG_DiS());
}

void EncodeEditorGrids(shell::AppContext& ctx, TmRecord& tm) {
  TmState& st = ctx.Part<TmState>();
  const int lang = ctx.shell.LangUI;
  // In edition 8 the analog text comes ready from wrStrAn_G, so edits in SG_AnS do not reach it
  // through this function.
  st.AnCfgTextTM = ctx.shell.ProgEdition == 8 ? tm.Text(TmRecord::wrStrAn_G) : EncodeGrid(tm.SG_AnS(), {true, false, lang});
  st.DiCfgTextTM = EncodeGrid(tm.SG_DiS(), {false, DiListB(ctx.shell.ProgEdition), lang});
}

// Returns the cell unchanged when it passes the number check. Otherwise it sets StepStop, names
// the sensor of the row in a message and returns "0", so a caller must look at StepStop to tell a
// rejected limit from a real zero.
QString AnLimitText(shell::AppContext& ctx, TmRecord& tm, int row, bool upper) {
  const QString cell = tm.SG_AnS().Cell(upper ? 5 : 4, row);
  if (shell::IsRealTextWarn(ctx, cell)) return cell;
  ctx.Part<archives::ExchState>().StepStop = 1;
  ctx.ui().Message(params::LangText(ctx, "Помилка значення параметра -", "Ошибка значения параметра - ",
                                    "Parameter value error -") +
                       " \"" + tm.SG_AnS().Cell(2, row) + '"',
                   shell::UiPort::Icon::Error);
  return QStringLiteral("0");
}

}  // namespace devices
