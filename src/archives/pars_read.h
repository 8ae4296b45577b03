#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// One step of the programmable-parameter read (PageStepNo): pages 0 to 4 of the device
// into its page file, then pages 0, 4, 1 and 2 decoded from the file. FileStepDone ends it.
void StepRdParsNewC(shell::AppContext& ctx);

}  // namespace archives
