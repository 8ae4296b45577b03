#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of TfSost_XMC, the list of the sensor state bits.
class SostXMCRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TfSost_XMC, Label1, Memo1, ControlCount };
  explicit SostXMCRecord(QObject* parent = nullptr);
};

// tInit of TfSost_XMC: caption "ОШИБКИ", the exit hint, and one line in Memo1 per state bit
// 0x01..0x80, in the language.
void InitSost_XMC(SostXMCRecord& rec, int lang);

}  // namespace devices
