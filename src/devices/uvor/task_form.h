#pragma once
#include "link/link_timer.h"
#include "shell/control_record.h"
#include "task_file.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the task-archive window TfTaskEEx and its grid sgTaskEEx.
class TaskEExRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fTaskEEx, Label1, seStart, Label2, seStop, rxStartRdTaskEEx, rxRdOldTask, sbExit, Label3, Label4, Label5,
    Label6, Label7, PrBar_Wr, PrBar_Rd, ControlCount
  };
  static constexpr int kBarMax = 100;
  static inline const QString kGrid = QStringLiteral("sgTaskEEx");
  explicit TaskEExRecord(QObject* parent = nullptr);
  shell::GridModel& Grid() { return ControlRecord::Grid(kGrid); }
};

// The task-archive window's work: the read of a span of hours with 155 and 204 into the grid
// and a new task file, and the showing of an old file. The hidden engine serves the exchanges
// and closes with the window.
class TaskEExForm {
 public:
  explicit TaskEExForm(shell::AppContext& ctx);
  TaskEExForm(const TaskEExForm&) = delete;
  TaskEExForm& operator=(const TaskEExForm&) = delete;

  TaskEExRecord& Record() { return rec_; }
  quint16 TaskPageBase() const { return pageBase_; }

  void Open();
  void InitTimer();
  void StartRead();                          // rxStartRdTaskEEx
  void VersUVOR();                           // tVersUVOR: the 155 reply
  void RdEExTask();                          // tRdEEx_Task: a 204 reply
  void StepRdBar() { rec_.StepValue(TaskEExRecord::PrBar_Rd, TaskEExRecord::kBarMax); }
  void StepWrBar() { rec_.StepValue(TaskEExRecord::PrBar_Wr, TaskEExRecord::kBarMax); }
  QString OldFileFolder() const;
  bool ReadOldFile(const QString& path);     // rxRdOldTask with the chosen file
  // Shows the record in its hour's column; with `store` it is appended to the file first.
  void ShowTskRecord(const QByteArray& record, bool store);
  void Close();

  devlink::LinkTimer tInit, tRdTaskF, tContrTask;

 private:
  int Hour(int id) const;  // -1 for a text that is no number
  void RdTaskFTimer();
  void WatchTimer();
  void EndRead(bool failed);

  shell::AppContext& ctx_;
  TaskEExRecord rec_;
  TskFile file_;
  quint32 oldIndex_ = 0;
  quint16 pageBase_ = 0;
  quint16 lastPage_ = 0;
};

// ShowTaskEEx: opens the window modally.
void ShowTaskEEx(shell::AppContext& ctx);

}  // namespace devices
