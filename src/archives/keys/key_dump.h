#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// "LPT/пуск" of the link debugger: reads the parallel key's 256-byte blocks Edit1..Edit2
// (0-511, chip = block / 128) and logs each with its number into the receive log. Runs
// until the last block, the key's end, "LPT/стоп" or a block the key does not answer;
// window messages are handled before each block. A second start while one runs is ignored.
void KeyDump(shell::AppContext& ctx);
// "LPT/стоп": the running dump ends before its next block.
void KeyDumpStop(shell::AppContext& ctx);

}  // namespace archives
