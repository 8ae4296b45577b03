/*
 * Collects the parameters held in CorrectRecord into name and value rows and writes them, with the
 * analog and discrete sensor grids, to a text report. WriteWinRdReport takes ready rows, such as
 * those of WinRdRows, but reads the device number and both grids from the record itself. If the
 * record changes between the two calls, the report therefore mixes earlier rows with later grids.
 */
#include "win_rd_tm.h"


#include "params/correct_record.h"
#include "params/lang_text.h"
#include "sensor_tables.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/grid_model.h"
#include "shell/text_lines.h"

namespace devices {

namespace {

// The name is the row's caption and the control is looked up in CorrectRecord. A null control
// marks a row whose value RowOf puts together itself.
struct RowSource {
  const char16_t* name;
  const char* control;
};

// Row 4 joins meDataC_TM and meHour_TM; it is built apart.
constexpr RowSource kRows[] = {
    {u"Организация", "lOrg_TM"},        {u"Адрес", "lAdr_TM"},
    {u"Код ввода", "lCodW_Ed"},         {u"Лицевой счет", "lPersAcc"},
    {u"Дата/Время", nullptr},           {u"Контрактн. время", "meContTm_TM"},
    {u"Автоперевод З/Л", "cbWinterSum_TM"}, {u"Название счетчика", "lNameMet"},
    {u"Номер счетчика", "leNumMeterW"}, {u"Коэфф.преобраз.", "leKimpW"},
    {u"Макс. расход газа", "leQmaxW"},  {u"Мин. расход газа", "leQminW"},
    {u"Перех. расход газа", "leQtrnW"}, {u"Порог чувствит.", "leQtrsW"},
    {u"Показания счетчика", "leMeterW"}, {u"Выход счетчика", "cbTypeM_W"},
};

WinRdRow RowOf(params::CorrectRecord& rec, int index) {
  const RowSource& s = kRows[index];
  const QString name = QString::fromUtf16(s.name);
  if (!s.control) return {name, rec.Text(QStringLiteral("meDataC_TM")) + ' ' + rec.Text(QStringLiteral("meHour_TM"))};
  return {name, rec.Text(QString::fromLatin1(s.control))};
}

// The width is a minimum: at width 5 the text "12" becomes "12   |", while a longer text pushes
// the columns after it to the right.
QString Field(const QString& text, int width) { return text.leftJustified(width, u' ', false) + '|'; }

void AddGridLines(QStringList& lines, const shell::GridModel& g, int cols) {
  for (int r = 0; r < g.RowCount(); ++r) {
    if (g.Cell(1, r) == NoSensorText()) continue;
    QString line;
    for (int c = 0; c < cols; ++c) line += Field(g.Cell(c, r), c == 0 ? 5 : 15);
    lines << line;
  }
}

}  // namespace

QList<WinRdRow> WinRdRows(shell::AppContext& ctx) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  QList<int> indices;
  // The numbers are positions in kRows, so a row inserted there shifts these choices, and the 16
  // of the default case has to stay the length of that table.
  switch (ctx.shell.ProgEdition) {
    case 6: indices = {0, 1, 2, 3, 4, 5, 6}; break;
    case 8: indices = {4, 5, 6}; break;
    default:
      for (int i = 0; i < 16; ++i) indices << i;
  }
  QList<WinRdRow> rows;
  for (int i : indices) rows << RowOf(rec, i);
  return rows;
}

QString SafeNamePart(const QString& text) {
  QString out = text;
  // The test goes by Unicode, so Cyrillic letters stay too: "12/7 Б" becomes "12_7_Б".
  for (QChar& c : out)
    if (!c.isLetterOrNumber() && c != u'-' && c != u'_') c = u'_';
  return out;
}

QString WinRdReportPath(shell::AppContext& ctx, const QString& deviceNumber) {
  // Only the number goes through SafeNamePart, because the backslashes of the stem must stay as
  // folder separators. The time ends at the minute, so two reports of one device within a minute
  // share a stem and UniquePath has to tell them apart.
  const QString stem = QStringLiteral("PLH_CSV\\Report\\") + QString::fromUtf16(u"ПЛH_W_") + SafeNamePart(deviceNumber) +
                       '_' + ctx.clock().Now().toString(QStringLiteral("ddMMyyyy_HHmm"));
  return shell::UniquePath(ctx, stem, QStringLiteral(".txt"));
}

QStringList WinRdReportLines(const QString& deviceNumber, const QList<WinRdRow>& rows,
                             const shell::GridModel& analog, const shell::GridModel& discrete) {
  QStringList lines{QString::fromUtf16(u"GPRS модем ПЛХ-W№") + deviceNumber};
  for (const auto& [name, value] : rows) lines << name.leftJustified(20, u' ', false) + value;
  AddGridLines(lines, analog, 6);
  AddGridLines(lines, discrete, 4);
  return lines;
}

QString WriteWinRdReport(shell::AppContext& ctx, const QList<WinRdRow>& rows) {
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  const QString number = rec.Text(QStringLiteral("lNameCorrTM"));
  const QString path = WinRdReportPath(ctx, number);
  const QStringList lines = WinRdReportLines(number, rows, rec.Grid(QStringLiteral("sgWin_An")),
                                             rec.Grid(QStringLiteral("sgWin_Di")));
  if (shell::WriteTextLines(path, lines)) return path;
  ctx.ui().Message(params::LangText(ctx, "Неможливо записати файл звіту ", "Невозможно записать файл отчета ",
                                    "Cannot write the report file ") +
                       path,
                   shell::UiPort::Icon::Error);
  return {};
}

}  // namespace devices
