#pragma once
#include <QHash>
#include <QObject>
#include <QWidget>

#include "shell/control_record.h"

namespace archives {

// Keeps widgets and the controls of a record in step both ways: visible, enabled, text,
// checked state, items and selection, caption (as text and accessible name).
class RecordBinding : public QObject {
  Q_OBJECT
 public:
  RecordBinding(shell::ControlRecord& rec, QObject* parent = nullptr);
  // The widget takes the control's name as objectName and follows the control.
  void Bind(int id, QWidget* w);
  void SyncAll();

 private:
  void Sync(int id);
  shell::ControlRecord& rec_;
  QHash<int, QWidget*> widgets_;
  bool syncing_ = false;
};

}  // namespace archives
