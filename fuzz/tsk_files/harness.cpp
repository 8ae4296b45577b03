// An old task file of the uVor task archive (TaskEEx\*.tsk), shown as the task-archive window
// shows a chosen file: the first record when the file is opened, then one record a timer
// tick until the file ends, each in the column of its hour. Input: the file.
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/task_file.h"
#include "devices/uvor/task_form.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<devices::QzmState> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const QByteArray file = in.Rest();
  devices::TaskEExForm form(ctx);
  const QString path = form.OldFileFolder() + QStringLiteral("01_02_004711.tsk");
  fc.Write(path, file);
  fc.LeaveFile(path);  // the next input writes it over in place
  if (form.ReadOldFile(path))
    for (qsizetype at = devices::kTskRecordSize; at + devices::kTskRecordSize <= file.size(); at += devices::kTskRecordSize)
      form.ShowTskRecord(QByteArray::fromRawData(file.constData() + at, devices::kTskRecordSize), false);
  form.Close();
  return 0;
}
