#pragma once
#include <QString>
#include <array>

namespace database {

// The sixteen link settings of a registered corrector, entry i held in registry field 9 + i
// as a text of at most 32 characters: owner, the organisation's telephone, link kind, port,
// password, the corrector's telephone, speed, reply time-out, connection break, repeats with
// the corrector, wait for the connection, pause before dialling again, dial repeats, modem
// initialisation string, gas name and the archive-poll flags.
inline constexpr int kLinkCfgCount = 16;
inline constexpr int kLinkCfgFirstField = 9;
inline constexpr int kLinkCfgPassword = 4;  // registry field 13: sent by the poll, never shown or logged
inline constexpr int kLinkCfgTelCor = 5;    // the corrector's telephone number
inline constexpr int kLinkCfgTimeConnect = 10;  // wait for the modem connection, s
inline constexpr int kLinkCfgLineInitMod = 13;  // modem initialisation string
using LinkCfg = std::array<QString, kLinkCfgCount>;

// The two copies: the configurator's (EdLinkCfg) and the polling code's (CorLinkCfg).
struct LinkCfgState {
  LinkCfg EdLinkCfg;
  LinkCfg CorLinkCfg;
};

}  // namespace database
