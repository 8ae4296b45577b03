/*
 * Opens, creates and appends to the read-book of a corrector. WrBookQRec finds the corrector in
 * the registry, then gathers one row from three sources: the registry row, the bookkeeping in
 * WriteState and the poll's values in PollFlags. It is meant to run after the archives have been
 * written, since the flags and first and last records it stores are collected during that work.
 * Fields are addressed by position, so the enum below and the structure file must change together.
 */
#include "book_q.h"

#include "kinds.h"
#include "open_routines.h"
#include "params/correct_record.h"
#include "shell/poll_flags.h"
#include "queries.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/time_texts.h"
#include "table_set.h"
#include "write_state.h"
#include "write_task_flags.h"

namespace database {
namespace {


// Fields of the read-book by their position in its structure file.
enum : int {
  // The positions run on from 2, which puts bDT_Param at 10 and bFirstGroup at 11. Seven groups of
  // four fields fill 11 to 38, so bContrWrGas has to be 39; another group would shift it and
  // everything behind it.
  bIdentif = 2, bSerialNum, bTypeMesk, bDateTime, bQuest, bStrQuest, bCurFlRdWr, bCurFlWrBD, bDT_Param,
  bFirstGroup,  // seven groups of four: first date-time, its number, last date-time, its number
  bContrWrGas = 39, bContrWrTime, bMeas, bTmBebConnM, bTmEndConnM, bTmConnect, bErrConnect, bNameFile, bComment
};
// The bookkeeping kinds of the seven groups: hourly, daily, monthly, changes, alarms,
// operative, special (the newer type's hourly alarms, kind 7, have none).
constexpr int kGroupKinds[] = {2, 3, 4, 5, 6, 8, 9};
// Subtracted from a kind to get its column in FirstLastRec: hourly, kind 2, is column 0 and
// special, kind 9, is column 7. Column 5, for kind 7, is passed over.
constexpr int kFirstBookKind = 2;
constexpr int kArcFlagCount = 11;

QString Zero() { return QStringLiteral("0"); }
QString Dashes() { return QStringLiteral("--"); }

// A date-time of 0 (or none) is stored as 01.01.2000 00:00.
QDateTime Stamp(const QDateTime& t) {
  return !t.isValid() || t == shell::ZeroDateTime() ? shell::EpochDateTime() : t;
}

}  // namespace

// The identifier becomes part of a file name, so one that IsPathIdent refuses opens nothing.
void OpenTab_BookQ(shell::AppContext& ctx, const QString& ident) {
  if (!IsPathIdent(ident)) return;
  OpenTableAt(ctx, {kind::BookQ, ident}, [&ctx](int field) { return BookQPlaceholder(ctx, field); });
}

void CreateTab_BookQ(shell::AppContext& ctx) {
  CreateTableAt(ctx, kind::BookQ, [&ctx](int field) { return BookQPlaceholder(ctx, field); });
}

QVariant BookQPlaceholder(shell::AppContext& ctx, int field) {
  switch (field) {
    case bIdentif: case bSerialNum: case bTypeMesk: case bQuest: case bStrQuest: case bTmConnect: case bComment:
      return Zero();
    case bDateTime: return shell::NowDateTime(ctx);
    case bCurFlRdWr: case bCurFlWrBD: return QString(16, u'0');
    case bErrConnect: case bNameFile: return Dashes();
    default: break;
  }
  // This test must precede the next one, whose range overlaps it at 39 and 40. What is left for
  // the next is 10 to 38, where dates and record numbers alternate and the field's type in the
  // structure decides between them.
  if (field >= bContrWrGas && field <= bTmEndConnM) return shell::EpochDateTime();
  if (field >= bDT_Param && field <= bContrWrTime) {
    switch (Tables(ctx).Defs(kind::BookQ).TypeAt(field)) {
      case FieldType::Integer: return Zero();
      case FieldType::DateTime: return shell::EpochDateTime();
      default: break;
    }
  }
  return {};
}

// SelCorBD has to succeed first, because it puts the registry on the row from which the
// identifier, serial number and type are then copied.
bool WrBookQRec(shell::AppContext& ctx, const QString& ident) {
  if (ident.isEmpty() || !IsPathIdent(ident) || !SelCorBD(ctx, ident)) return false;
  const QString regIdent = MeskField(ctx, mesk::kIdentif);
  const QString regSerial = MeskField(ctx, mesk::kSerialNum);
  const QString regType = MeskField(ctx, mesk::kTypeMesk);

  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(kind::BookQ);
  OpenTab_BookQ(ctx, ident);
  k.Dat.Bind(&k.T);
  if (!k.T.Open()) return false;
  ts.NavLast(kind::BookQ);
  k.T.Insert();
  TableBD& t = k.T;
  t.SetValue(bIdentif, regIdent);
  t.SetValue(bSerialNum, regSerial);
  t.SetValue(bTypeMesk, regType);
  t.SetValue(bDateTime, shell::NowDateTime(ctx));

  WriteState& b = ctx.Part<WriteState>();
  if (b.DataSrcKind == src::Reference || b.DataSrcKind > src::PageFile) b.DataSrcKind = src::Unknown;
  t.SetValue(bQuest, QString::number(b.DataSrcKind));
  // The list of names counts from 0 while the kinds count from 1, so kind 1 takes text 0 and the
  // unknown kind 8 takes text 7.
  t.SetValue(bStrQuest, shell::DataSourceNames.Text(b.DataSrcKind - 1));
  if (b.ArcFlagsRd.isEmpty()) {
    b.ArcFlagsWr = QString(kArcFlagCount, u'0');
    b.ArcFlagsRd = b.ArcFlagsWr;
  }
  t.SetValue(bCurFlRdWr, b.ArcFlagsRd);
  t.SetValue(bCurFlWrBD, b.ArcFlagsWr);
  t.SetValue(bDT_Param, Stamp(b.ParFileTime));
  int field = bFirstGroup;
  // The running field number relies on the order of the structure: hourly takes fields 11 to 14 as
  // first date-time, first number, last date-time, last number, and daily goes on at 15.
  for (int kind : kGroupKinds) {
    for (int row = 0; row < 2; ++row) {
      t.SetValue(field++, Stamp(b.FirstLastRec.DT[row][kind - kFirstBookKind]));
      t.SetValue(field++, b.FirstLastRec.Num[row][kind - kFirstBookKind]);
    }
  }

  const polling::PollFlags& poll = ctx.Part<polling::PollFlags>();
  t.SetValue(bContrWrGas, Stamp(poll.GasWriteTime));
  t.SetValue(bContrWrTime, Stamp(poll.TimeCorrTime));
  t.SetValue(bMeas, Stamp(poll.InstantTime));
  // Connection times mean something only for a modem poll; for other sources the stamps of an
  // earlier call must not get into the row.
  const bool modem = b.DataSrcKind == src::ModemPoll;
  t.SetValue(bTmBebConnM, modem ? Stamp(poll.ConnectStamp[0]) : shell::EpochDateTime());
  t.SetValue(bTmEndConnM, modem ? Stamp(poll.ConnectStamp[1]) : shell::EpochDateTime());
  t.SetValue(bTmConnect, modem ? QString::number(poll.ConnSec) : Zero());
  t.SetValue(bErrConnect, poll.PollResultText.isEmpty() ? Dashes() : poll.PollResultText);
  const QString& reportFile = ctx.Part<params::CorrectRecord>().OpenDialog1FileName;
  t.SetValue(bNameFile, b.DataSrcKind == src::ReportFile && !reportFile.isEmpty() ? reportFile : Dashes());
  t.SetValue(bComment, Zero());
  // The result is kept so that the table is closed whether or not the row was stored.
  const bool stored = t.Post();
  ts.CloseTabBD(kind::BookQ);
  return stored;
}

}  // namespace database
