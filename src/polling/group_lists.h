#pragma once
#include <QDateTime>

#include "coloured_log.h"
#include "shell/control_record.h"
#include "shell/grid_model.h"

namespace shell {
class AppContext;
}

namespace polling {

// The hidden group grid TfListGrCor: row 0 the head ("№", "идент. корр."), then per device
// of the group its number, identifier and the time of its last database record.
struct ListGrCor {
  shell::GridModel StringGrid_ListCorr{3, 2};
};

// The grid emptied: head set, every other cell cleared, two rows.
void ClearGrCorList(shell::AppContext& ctx);
// The registered devices ticked in the group file of CurGroup, in file order.
void LoadGrCorList(shell::AppContext& ctx);
// The group caption of a group report (an empty line, then the group of the report window's
// group box in the report language; English reports get the empty line only).
void PrGrCaption(shell::AppContext& ctx);

#define TAVO_LISTGR_CONTROLS(X) X(TfListGr) X(ProgressBar1) X(tbFile) X(TB_SelCor) X(ToolButton6) X(tbExit)

// The group list window TfListGr: the banner and one line per device of the group, red for a
// device that lags behind the group's newest record.
class ListGrRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_LISTGR_ID(name) name,
  enum Id : int { TAVO_LISTGR_CONTROLS(TAVO_LISTGR_ID) ControlCount };
#undef TAVO_LISTGR_ID
  ListGrRecord();

  ColouredLog Banner;
  ColouredLog wListGr;
  int CaretLine = 0;  // the line of wListGr under the caret, from 0

  QString GrListName;
  QDateTime LatestRecTime;
  quint8 GrListStop = 0;
  int TickCount = 0;
};

// The head line of the list and a device line.
QString ListGrHeader();
QString ListGrLine(int number, const QString& model, const QString& serial, const QString& owner, const QString& time);
// The time of the corrector's last read-book record, "" when it has none.
QString LastDbRecText(shell::AppContext& ctx, const QString& ident);

// `ShowListGr`: the window opened modally.
void ShowListGr(shell::AppContext& ctx);
// tInit: the list of the console's selected group built.
void ListGrInit(shell::AppContext& ctx);
// A line picked (left button or a key): the console's device list moved to its device and
// the caption set; false, with "Не выбран прибор!!!" for a line without a model.
bool SelectListLine(shell::AppContext& ctx, int line);
// The caret is on a device line.
bool CaretOnDevice(shell::AppContext& ctx);
// Right button: the corrector menu for the caret's device; true when the list closes after it.
bool ListGrMenu(shell::AppContext& ctx);
// TB_SelCor: the selective poll of the caret's device; true when the list closes.
bool ListGrPoll(shell::AppContext& ctx);
// ToolButton6: the last-record window of the caret's device.
void ListGrLastWr(shell::AppContext& ctx);
// tbFile: the lines to a text file chosen in the save dialog.
void ListGrSave(shell::AppContext& ctx);

}  // namespace polling
