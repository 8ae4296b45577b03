#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace polling {

// One command of the AT command table.
struct AtCommand {
  QString command;
  QString note;
};

// One direction's view of the modem test window: what it shows of each entry.
struct ModemTestView {
  QStringList lines;
  bool hex = false, symbols = true, time = false;
};

inline constexpr int kMemoLineCap = 300;
inline constexpr int kStartATMs = 250, kResetRSMs = 500;

// The modem test window TfTesMod: AT commands, raw characters and hex bytes sent by hand,
// both directions shown, a table of ready-made commands kept per language.
struct ModemTest {
  quint8 ModemTestMode = 0;  // 1 while the window owns the received data
  ModemTestView Memo_Write, Memo_Read;
  QList<AtCommand> StringGrid_ATcom;  // the rows below the head; the last is for new input
  QList<bool> started;                // the start column shows "Пуск"
  bool gridEnabled = true;
  int startedRow = -1;
  devlink::LinkTimer Timer_StartAT;
  devlink::LinkTimer tResetRS;
};

// Work\uaFlATcom.000, Work\FlATcom.000 or Work\enFlATcom.000 by the interface language.
QString AtComFile(int lang);
// The commands of the file's lines: comment and empty lines skipped, a line without "//"
// all command.
QList<AtCommand> ParseAtCommands(const QStringList& lines);
// The file's lines: the comment line, then each command widened to 20 characters, "//", the note.
QStringList AtCommandLines(int lang, const QList<AtCommand>& commands);
// Pairs of hex digits, blanks ignored; a last single digit is one byte, a bad pair 0.
QByteArray HexInputBytes(const QString& text);

// The table of the language into the grid (the file created empty when missing), one empty row after it.
void LoadAtCommands(shell::AppContext& ctx);
// The grid into the file; "AT" commands saved is shown.
void SaveAtCommands(shell::AppContext& ctx);
void AddAtCommandRow(shell::AppContext& ctx);

void SendModemText(shell::AppContext& ctx, const QString& text, bool addCr);
void SendTestRaw(shell::AppContext& ctx, const QByteArray& bytes);
void TesModReceive(shell::AppContext& ctx, const QByteArray& chunk);
// The buttons "AT", "СИМ", "HEX" with their fields' texts.
void SendAtField(shell::AppContext& ctx, const QString& text);
void SendSimField(shell::AppContext& ctx, const QString& text);
void SendHexField(shell::AppContext& ctx, const QString& text);
// The start column of a grid row was clicked.
void StartGridCommand(shell::AppContext& ctx, int row);

// The parameters window's menu item: test mode on, the port checked and set up. False when
// the port is missing (its error was shown).
bool OpenModemTest(shell::AppContext& ctx);
void CloseModemTest(shell::AppContext& ctx);
// "УСТАНОВКИ": the settings window (its captions set as it opens), then the corrector port
// closed; 500 ms later (tResetRS) the settings file is read again, the test mode set and the
// port set up.
void ModemTestSettings(shell::AppContext& ctx);
// The window's hints are shown (the hints switch of the tuning file).
bool ModemTestHintsOn(shell::AppContext& ctx);
// "ИНИЦИАЛИЗАЦИЯ RS-232": the port error cleared and the port set up.
void ModemTestPortSetUp(shell::AppContext& ctx);

void RegisterModemTest(shell::AppContext& ctx);

}  // namespace polling
