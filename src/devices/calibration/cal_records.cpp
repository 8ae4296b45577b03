/*
 * Sets up the control records of the two calibration windows: names, fixed captions and the state
 * of a freshly created window. Each constructor passes its control and grid names to
 * ControlRecord, writes the captions once and ends with Reset. A later Reset restores visibility,
 * status texts and empty grids but leaves the captions alone.
 */
#include "cal_records.h"

namespace devices {
namespace {

QStringList NameList(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

void SizeGrid(shell::GridModel& g, int cols, int rows) {
  g.SetColCount(cols);
  g.SetRowCount(rows);
  g.ClearCells();
}

}  // namespace

// The names stand in the order of the enum Id; a control added to one list needs the same place in
// the other.
JlrRecord::JlrRecord(QObject* parent)
    : ControlRecord(NameList({"TfJLR", "lWaitC", "pBaza", "Label_Inf1", "Label_Inf2", "Panel_Wait", "N2", "N1",
                           "rdSP_JLR", "N3", "N4", "rd_file", "wr_file", "N5"}),
                    NameList({"StringGrid1", "StringGrid2"}), parent) {
  SetCaption(TfJLR, QStringLiteral("Коэффициенты калибровки"));
  SetCaption(lWaitC, QStringLiteral("Контроль разрешения калибровки"));
  SetCaption(Label_Inf1, QStringLiteral("Состояние"));
  SetCaption(Label_Inf2, QStringLiteral("Значение"));
  SetCaption(Panel_Wait, QStringLiteral("ОЖИДАЙТЕ "));
  SetCaption(N2, QStringLiteral("ПАРАМЕТРЫ"));
  SetCaption(N1, QStringLiteral("ЗАПИСЬ"));
  SetCaption(rdSP_JLR, QStringLiteral("ЧТЕНИЕ"));
  SetCaption(N3, QStringLiteral("ПАРОЛЬ"));
  SetCaption(N4, QStringLiteral("ФАЙЛ"));
  SetCaption(rd_file, QStringLiteral("ОТКРЫТЬ ФАЙЛ  *.jlr"));
  SetCaption(wr_file, QStringLiteral("СОХРАНИТЬ КАК   *.jlr"));
  SetCaption(N5, QStringLiteral("ВЫХОД"));
  Reset();
}

void JlrRecord::Reset() {
  for (Id id : {pBaza, Panel_Wait, N2, N1, rdSP_JLR, N3, N4}) SetVisible(id, false);
  SetVisible(lWaitC, true);
  SetText(Label_Inf1, {});
  SetText(Label_Inf2, {});
  // Four columns are the point number, Qw, Kq and percent; eight rows are the titles and seven
  // points.
  for (const QString& g : {QStringLiteral("StringGrid1"), QStringLiteral("StringGrid2")}) SizeGrid(Grid(g), 4, 8);
  // A default model drops the curves and returns both axes to 0 to 100; the signal must follow it
  // so that listeners see the empty chart. CurveNoJLR in CalState is not reset here.
  chart = ChartModel();
  ChartUpdated();
}

K300Record::K300Record(QObject* parent)
    : ControlRecord(NameList({"TMet_K300", "Label2", "Label3", "Panel4", "N2", "N3", "N4", "N8", "N10", "N9", "N1"}),
                    NameList({"StringGrid1", "StringGrid2", "StringGrid3"}), parent) {
  SetCaption(TMet_K300, QStringLiteral("Коэффициенты  счетчика К-300"));
  SetCaption(Label2, QStringLiteral("Состояние"));
  SetCaption(Label3, QStringLiteral("Значение"));
  SetCaption(Panel4, QStringLiteral("ОЖИДАЙТЕ "));
  SetCaption(N2, QStringLiteral("ЗАПИСЬ"));
  SetCaption(N3, QStringLiteral("ЧТЕНИЕ"));
  SetCaption(N4, QStringLiteral("ПАРОЛЬ"));
  SetCaption(N8, QStringLiteral("ФАЙЛ"));
  SetCaption(N10, QStringLiteral("ОТКРЫТЬ ФАЙЛ  *.whi"));
  SetCaption(N9, QStringLiteral("СОХРАНИТЬ КАК  *.whi"));
  SetCaption(N1, QStringLiteral("ВЫХОД"));
  Reset();
}

void K300Record::Reset() {
  SetVisible(Panel4, false);
  SetText(Label2, {});
  SetText(Label3, {});
  // No title row in this grid: column 0 takes the names and column 1 the values of the eight
  // constants, rows 0 to 7.
  SizeGrid(Grid(QStringLiteral("StringGrid1")), 2, 8);
  SizeGrid(Grid(QStringLiteral("StringGrid2")), 3, 8);
  SizeGrid(Grid(QStringLiteral("StringGrid3")), 3, 8);
}

}  // namespace devices
