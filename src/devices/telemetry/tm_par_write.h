#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The write chain's parameter list: index 1..41 to the parameter id, the progress caption
// and the name that error messages use. Index 9 + 2(k-1) is the minimum of analog sensor k,
// the next index its maximum.
struct TmParItem {
  int id = 0;
  QString caption;
  QString errName;
};
TmParItem TmParOfIndex(shell::AppContext& ctx, int index);

// Analog sensor 1..9 of the editor's SG_AnS has a type ("-"-", "0" and empty are none).
bool TmSensorConfigured(shell::AppContext& ctx, int sensor);

// The value of index from the editor's record (ctx.Part<TmRecord>()) and the configuration
// texts; a sensor limit that is no number stops the chain (StepStop) with its box.
QString TmParValue(shell::AppContext& ctx, int index);

// The parameter WrAutoState::ParIdxTM. A limit of a sensor that is not configured is
// skipped (StepReply := 1 without a write); in edition 5, and for a maximum in edition 6, the
// chain moves on to Puls instead, which must be a real number ("Ошибка набора - imp").
void WriteParStep_TM(shell::AppContext& ctx);

// The range check of the value for the id (an empty text fails it); in range, the value goes
// to the single-parameter write, otherwise StepStop := 1 and "Ошибка ввода - " names the parameter
// and the value. True when the write was started.
bool WriteParChecked_TM(shell::AppContext& ctx, const QString& value, int id, const QString& name);

// The single-parameter write of value to id on the newer-protocol line, its answer flags
// cleared so that LastWriteAcknowledged tells of this write.
void StartAcknowledgedWrite(shell::AppContext& ctx, int id, const QString& value);

// A write the device did not acknowledge: for the password, that no parameter was written;
// else that writing stopped at the named parameter and the device holds part of the set.
void ShowPartialWriteMessage(shell::AppContext& ctx, bool password, const QString& name);

// The write in flight was acknowledged: an answer to function 16 without an exception.
bool LastWriteAcknowledged(shell::AppContext& ctx);

// The progress line ("запись " + caption + " зн:", value) to the PLH group write window,
// except in editions 4, 5, 6 and 8.
void ShowWriteProgress(shell::AppContext& ctx, const QString& caption, const QString& value);

}  // namespace devices
