#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The editor's captions and combo items in the interface language.
void SetTmCaptions(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
