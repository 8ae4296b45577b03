#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// One step of the first-pages read of a newer corrector: pages 0..4 into its page file,
// then identification, clock, current values, parameters, pointers and the EIC line
// decoded from the file. The state is PageStepNo; the read ends with FileStepDone.
void StepRdEExPages(shell::AppContext& ctx);

}  // namespace archives
