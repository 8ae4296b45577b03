#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace devices {

// A line for the monitor's log: its kind (1-5, which sets time stamp and colour) and text.
struct ModLogLine {
  int kind;
  QString text;
};

// The modem-log analysis: the stream cut into lines, the stored lines and which error and
// event patterns were already reported.
struct ModLogState {
  static constexpr int kMaxLines = 300;
  QByteArray ModLogAcc;    // stream bytes not yet cut into lines
  QStringList ModLineTab;  // the newest kMaxLines lines, blanks removed
  quint16 ModLineCount = 0;
  std::array<bool, 5> ModErrSeen{};
  std::array<bool, 8> ModEvSeen{};
  bool ModErrorFound = false;
  bool ModCloseFound = false;
  QString ModPortText;

  void Clear();
};

// Cuts the chunk, after what the stream left, into lines framed by CR LF; stores every
// non-empty line without its blanks (the oldest line goes when the table is full) and
// returns the new lines as received, control characters removed.
QStringList SplitModLines(ModLogState& st, const QByteArray& chunk);
// One new error report: its red lines (and, after "ERROR", the description of the last AT
// command sent); empty when no new error was found.
QList<ModLogLine> ScanModErrors(ModLogState& st, int lang);
// One new event report: its text and value lines; empty when no new event was found.
QList<ModLogLine> ScanModEvents(ModLogState& st, int lang);
// The description of the last AT command in the stored lines, empty when none.
QString FindLastAtCmd(const ModLogState& st, int lang);

}  // namespace devices
