#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace archives {

// The identification of a device from its page 0 (as read from the device or a page
// file): the record, then everything derived from it, written to the model profile and
// the parameters window; with the log flag every field and key goes to the frame log.
void IdentifyPage0(shell::AppContext& ctx, const QByteArray& page, bool logIt);
// Fills the parameter subsystem's slots that read the identification record.
void RegisterIdentHooks(shell::AppContext& ctx);

}  // namespace archives
