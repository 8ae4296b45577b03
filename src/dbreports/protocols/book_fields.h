#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// Fields of the read-book by their position in its structure file.
namespace book {
enum : int {
  bNum = 1, bIdentif, bSerialNum, bTypeMesk, bDateTime, bQuest, bStrQuest, bCurFlRdWr, bCurFlWrBD,
  bContrWrGas = 39, bContrWrTime, bMeas, bTmBebConnM, bTmEndConnM, bTmConnect, bErrConnect, bNameFile
};
// The poll kind code of a poll from a file.
inline constexpr int kFilePoll = 4;
}  // namespace book

// A field of the read-book row DatBookQ shows, as the program shows it.
QString BookField(shell::AppContext& ctx, int pos);
// A date-time field in the given form ("dd.MM.yyyy HH:mm:ss"); empty when the stored value is
// no date-time.
QString BookTime(shell::AppContext& ctx, int pos, const QString& format);
// A date-time field as the program shows it; empty when the stored value is no date-time.
QString BookStamp(shell::AppContext& ctx, int pos);
// The connection time of the row in seconds; 0 for a text that is no integer of seconds.
qint64 BookConnSeconds(shell::AppContext& ctx);
// Character i (from 1) of a flag string is "1".
bool FlagOne(const QString& flags, int i);

}  // namespace dbreports
