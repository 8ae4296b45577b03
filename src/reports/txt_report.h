#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The text export of the corrector in the parameters window: asks for a name in Text\,
// writes the header fields, the main parameters and the archive grids as tab-separated
// lines (code page 1251, CR LF) and says so; a file that cannot be written is named in an
// error box and nothing is replaced.
void WrTxtReport(shell::AppContext& ctx);

}  // namespace reports
