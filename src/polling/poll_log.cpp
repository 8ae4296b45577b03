#include "poll_log.h"

#include "archives/classic/alarm_signal.h"
#include "charg_record.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

void ClearWhenFull(ColouredLog& log) {
  if (log.LineCount() >= kLogLineCap) log.Clear();
}

// The poll-log sink over the console's step log.
class StepLogSink : public PollLogSink {
 public:
  explicit StepLogSink(shell::AppContext& ctx) : ctx_(ctx) {}
  void LogPollLine(quint8 colour, const QString& text) override { polling::LogPollLine(ctx_, colour, text); }
  void AddPollMsg(quint8 colour, const QString& line) override { polling::AddPollMsg(ctx_, colour, line); }

 private:
  shell::AppContext& ctx_;
};

}  // namespace

void LogPollLine(shell::AppContext& ctx, quint8 colour, const QString& text) {
  ClearWhenFull(ctx.Part<ChargRecord>().RichEdit_WinCh);
  AddPollMsg(ctx, colour, shell::NowHHMMSS(ctx) + QStringLiteral(" * ") + text);
}

void AddPollMsg(shell::AppContext& ctx, quint8 colour, const QString& line) {
  ColouredLog& log = ctx.Part<ChargRecord>().RichEdit_WinCh;
  if (colour == 0) AppendColoredLine(log, line, LogColour::Black);
  else if (colour == 2) AppendColoredLine(log, line, LogColour::Red);
}

void AddEventMsg(shell::AppContext& ctx, quint8 colour, const QString& line) {
  ColouredLog& log = ctx.Part<ChargRecord>().RichEdit_StepQuest;
  switch (colour) {
    case 1:
      AppendColoredLine(log, line, LogColour::Blue);
      break;
    case 2:
      AppendColoredLine(log, line, LogColour::Red);
      archives::AlarmSoundOn(ctx);
      shell::Call(ctx.Part<shell::Hooks>().RestoreFromTrayIfHidden);
      break;
    default:
      AppendColoredLine(log, line, LogColour::Black);
  }
}

void RegisterPollLog(shell::AppContext& ctx) {
  ctx.Part<PollFlags>().log = &ctx.Part<StepLogSink>();
  ctx.Part<shell::Hooks>().PollLogRed = [&ctx](const QString& text) {
    const auto& poll = ctx.Part<PollFlags>();
    if (poll.PollMode == 0) return false;
    poll.Msg(2, text);
    return true;
  };
}

}  // namespace polling
