#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// The file dialogs that start the pack window (through the parameters window's AskFile slot)
// and the page-file dialog.
// The save dialog in Mail_BD\ proposing <CurCorId>.qbd; the chosen name takes the extension
// .qbd; a name in pack\ (the program's work folder) is refused with a message, an existing
// file is replaced only after a Yes; then the pack window in mode 0. The dialogs make
// Mail_BD\ when it is missing.
void SaveQbdFile(shell::AppContext& ctx);
// The open dialog in Mail_BD\: PackOpenName, DataSrcKind 6, the pack window in mode 1.
void ChooseQbdFile(shell::AppContext& ctx);
// The open dialog of page files in EEx_NewC\; the chosen file goes to OpenPrbImage.
void ChoosePrbFile(shell::AppContext& ctx);

}  // namespace polling
