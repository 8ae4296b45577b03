#pragma once
#include <QObject>
#include <QString>

namespace database {

// What the database tables window TBDmesk shows besides its grids, and the bytes its
// routines and openers keep for other windows. Changed asks the window to show it again
// (caption, alarm layout, hints, columns, the grids' rows).
class BDmeskRecord : public QObject {
  Q_OBJECT
 public:
  QString Caption = QStringLiteral(u"Таблицы БД");
  bool AlarmNewLayout = false;  // pNewC with the two newer alarm grids in place of DBGrAlarm
  bool ShowHint = true;
  quint8 KeyLockBD = 0;         // Enter in an archive grid is ignored while 1
  int LastKey = 0;              // the last key released on an archive grid
  bool EditsLocked = false;     // synchronisation: ToolButton_EditCor and ToolButton_EditGas disabled

  // Kept for the windows the openers open.
  QString EraseIdent;           // TfErCorBD: the corrector to remove
  int ErCorStep = 0;            // and its step counter
  int BazKind = 0;              // TfSelBD_Baz: archive kind code 2..8 of the grid
  int HiddenGridKind = 0;       // the archive grid of this kind code is hidden while its record is deleted
  int ChartKind = 0;            // TfMakeGrafMK: chart kind
  int ChartGrMode = 0;          // TfMakeGrafGr: mode
  quint8 GroupChartFlag = 0;    // 1 while group charts prepare their own data

  void Show() { emit Changed(); }

 signals:
  void Changed();
};

}  // namespace database
