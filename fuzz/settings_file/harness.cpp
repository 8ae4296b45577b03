// The settings file Work\FileInRS.000: the input is the file, read as the program's start
// reads it.
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<shell::SettingsRecord> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  // The folder of the file is there for every input.
  static const bool folders = (fc.KeepFolders({QStringLiteral("Work")}), true);
  Q_UNUSED(folders);
  // Kept from input to input: each input writes only the blocks in which its bytes differ.
  static const QString path = fc.ctx().Path(QStringLiteral("Work\\FileInRS.000"));
  fc.WriteKept(path, in.Rest());
  shell::ReadSettings(fc.ctx());
  return 0;
}
