#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the valve window TfUpTap: its captions, the state and run-time labels, the
// progress bar and the wait label behind the panel pBazaUpTap.
class UpTapRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    TfUpTap, Label1, Label3, Label5, Label2, stSostTap, lTimeChek, prSptepUpr, Label8, pBazaUpTap, ControlCount
  };
  static constexpr int kBarMax = 100;

  explicit UpTapRecord(QObject* parent = nullptr);
};

}  // namespace devices
