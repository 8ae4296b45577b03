#pragma once
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the sensor state window TfSostVTM: its caption, the two grid captions and
// the grids of the analog sensors (two alarm bits each, rows 1..18) and of the discrete
// sensors (one bit each, rows 1..6).
class SostVTMRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TfSostVTM, Label1, Label2, ControlCount };
  static constexpr int kAnalogRows = 18;
  static constexpr int kDiscreteRows = 6;

  explicit SostVTMRecord(QObject* parent = nullptr);
};

// tInit of TfSostVTM: every state bit of TmStateCur and TmStatePrev with its mask, the sensor
// named by the configuration texts of the parameters window and the meaning of its alarm.
// Without both texts "Нет данных" is shown and the result is false: the window closes.
bool InitSostVTM(shell::AppContext& ctx, SostVTMRecord& rec);

// The parameter grid sgParMetTM of the parameters window was clicked: the sensor state window.
bool SostVTMButton(shell::AppContext& ctx, const QString& control);

}  // namespace devices
