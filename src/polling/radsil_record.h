#pragma once
#include "shell/check_list_model.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace polling {

#define TAVO_RADSIL_CONTROLS(X)                                                                  \
  X(TfRadSil) X(Panel_Group) X(Panel_Time) X(Panel_Arc) X(Edit_NameGr) X(BitBtn_NewGroup)       \
  X(BitBtn_ChGroup) X(BitBtn_DelGr) X(BitBtn_Esc) X(MaskEdit_TimeB) X(MaskEdit_TimeE)           \
  X(MaskEdit_TimeP) X(BitBtn_TimeQues) X(BitBtn_DelTime)

// The record of the group configurator TfRadSil: the group name, the window grid
// StringGrid_TimeGr (rows 1.. one poll window each, then one empty row), the three time
// edits and the task list CheckListBox_ArcGr.
class RadSilRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_RADSIL_ID(name) name,
  enum Id : int { TAVO_RADSIL_CONTROLS(TAVO_RADSIL_ID) ControlCount };
#undef TAVO_RADSIL_ID

  explicit RadSilRecord(shell::AppContext& ctx);
  // Back to the state of a freshly opened window.
  void Reset();

  shell::GridModel& TimeGr() { return Grid(QStringLiteral("StringGrid_TimeGr")); }
  // Grid rows holding a window (column 0 not empty), from row 1.
  int WindowRowCount();

  shell::CheckListModel CheckListBox_ArcGr;

  quint8 RadSilMode = 0;  // 0 edit the selected group, 1 new group
  qint32 SelGroupIdx = -1;
  qint32 SavedGrIdx = -1;

 signals:
  // A save or a delete went through: the window closes.
  void CloseRequested();

 private:
  shell::AppContext& ctx_;
};

// The nine tasks of a group, in task-flag order from position 2.
const QStringList& GroupTaskNames();

}  // namespace polling
