#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace devices {

// Modes of the SIM request (item index of cbCountry).
enum SimModeKind : int { kSimUA = 0, kSimRU = 1, kSimUssd = 2, kSimNoUssd = 3 };

// The mode list: "UA", "RU", "USSD", "NO USSD".
QStringList SimModeItems();
// The operators of mode UA or RU (names by language for UA); empty for the typed modes.
QStringList SimOperatorNames(int mode, int lang);
// The USSD request the device sends for the operator; empty outside the list.
QString SimOperatorUssd(int mode, int oper);

// What "Старт" takes from the window.
struct SimRequestInput {
  int slot = 0;       // 0 "SIM-1", 1 "SIM-2"
  int mode = -1;      // -1: the mode list is empty
  int oper = 0;       // operator of modes UA and RU
  int operLast = 0;   // the operator list's last index as it stands (the typed modes carry it)
  QString text;       // the typed USSD code or number of modes USSD and NO USSD
};

// SimRequest: slot, SimMode, SimOper (the operator list's last index for the typed modes),
// SimLen and the typed text without blanks. Nothing for an empty mode list, an empty typed
// text or one over 255 bytes.
std::optional<QByteArray> BuildSimRequest(const SimRequestInput& in);

// A reply text the device sent: the status byte and the text between it and the last byte.
struct SimReply {
  quint8 status = 0;
  QString text;
};
// The reply when the collected text holds at least 3 bytes and the byte 0xE1; else nothing
// (it waits for more).
std::optional<SimReply> TakeSimReply(const QByteArray& collected);

}  // namespace devices
