#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The two current-loop (4-20 mA) sensors of an edition-8 module, slots 1 and 2 (entry 0
// unused). Their range codes are characters 25-28 and 29-32 of the analog text: a pressure
// sensor (B, E, H) the upper limit x 100 as four digits, a temperature sensor (K) two digits
// lower / 5 + 50 and two digits upper / 5.
struct LoopState {
  std::array<quint8, 3> LoopTypeTM{};  // analog type code, 0: slot empty
  std::array<QString, 3> LoopUnitTM;
  std::array<QString, 3> LoopCodeTM;
  std::array<qint32, 3> LoopMaxTM{};
  std::array<qint32, 3> LoopMinTM{};
};

// The loop sensors among analog positions 1..6 of TmState: the first fills slot 1, the next
// slot 2, a third replaces slot 2. True when there is one.
bool FindLoopSensors(shell::AppContext& ctx);
// LoopCodeTM from characters 25-28 and 29-32 of lAn_Sens of the editor.
void TakeLoopCodes(shell::AppContext& ctx, TmRecord& tm);
// LoopMaxTM / LoopMinTM of slot s from its code; a code that is no whole number gives 0.
void DecodeLoopSlot(shell::AppContext& ctx, int s);
// The fields of the slots in use: shown with their captions and decoded values.
void ShowLoopFields(shell::AppContext& ctx, TmRecord& tm);
// The type name of the first slot whose fields are invalid, empty when all are valid. A
// pressure limit must be a real number whose code stays within 0..9999, a temperature needs
// whole numbers, the lower limit within -250..245 and the upper within 0..495.
QString ValidateLoopFields(shell::AppContext& ctx, TmRecord& tm);
// The same with the error box "Ошибка набора параметра - " and the type name; nothing changes.
bool CheckLoopFields(shell::AppContext& ctx, TmRecord& tm);
// wrStrAn_G := characters 1-24 of lAn_Sens + the codes of both slots (halves round to even).
void BuildLoopText(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
