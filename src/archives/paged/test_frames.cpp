/*
 * Builds two fixed frames and sends the Modbus one, after leaving its address, function and
 * expected corrector number in shared state.
 */
#include "test_frames.h"

#include "link/crc16.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/number_text.h"

namespace archives {

// The length 6 is given because the bytes contain zeros, at which a plain C string would end.
QByteArray ReadInputRegistersFrame() { return devlink::AddCrc16(QByteArray("\x01\x04\x05\x00\x00\x08", 6)); }

QByteArray TestFrameZP() { return devlink::AddCrc16(QByteArray("\x00\x42\x03\x01\x00\x00", 6)); }

// The state is set before sending.
void ReadInputRegistersRequest(shell::AppContext& ctx) {
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  nl.AdrMB = 1;
  nl.FuncMB = 4;
  ctx.Part<ModbusReqState>().CorNumMB =
      shell::TextToInt64Safe(ctx.Part<params::CorrectRecord>().Text(params::StaticText1));
  ctx.Part<devlink::NewSender>().SendFrameNewP(true, devlink::kModeModbus, ReadInputRegistersFrame());
}

}  // namespace archives
