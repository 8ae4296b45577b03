/*
 * Identifies the device from the page already held in RawPageNewC and passes the results to the
 * parameter subsystem. DecodeIdentPage fills the record from the page, then derives option bits,
 * flags and name through ParamsIdentTarget, which forwards each call to the record concerned. The
 * page has to be in place before the call.
 */
#include "ident_target_params.h"

#include "frame_log.h"
#include "ident_decode.h"
#include "page_file.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/version_profile.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"

namespace archives {

// The profile is looked up at each call, so the target itself holds nothing but the context.
std::array<quint8, 11>& ParamsIdentTarget::ModelFlags() { return ctx_.Part<params::ModelProfile>().ModelFlags; }
QString& ParamsIdentTarget::ModelName() { return ctx_.Part<params::ModelProfile>().ModelName; }
void ParamsIdentTarget::SetProf101() { params::SetProf101(ctx_); }
void ParamsIdentTarget::SetProf201(int mode) { params::SetProf201(ctx_, mode); }
void ParamsIdentTarget::ApplyAccessNewC(int view) { ctx_.Part<params::CorrectRecord>().ApplyAccessNewC(view); }
void ParamsIdentTarget::SetDpGroupOn(bool on) { ctx_.Part<params::ParamState>().DpGroupOn = on ? 1 : 0; }
void ParamsIdentTarget::SetNewCorFlag() { ctx_.Part<params::ModelProfile>().NewCorFlag = 1; }
void ParamsIdentTarget::ShowSerial(const QString& sixDigits) {
  ctx_.Part<params::CorrectRecord>().SetText(params::StaticText1, sixDigits);
}

void DecodeIdentPage(shell::AppContext& ctx, bool logIt) {
  PagedState& ps = ctx.Part<PagedState>();
  const QByteArray& page = ctx.Part<PageFileState>().RawPageNewC;
  RsNewCRecord& rec = ctx.Part<RsNewCRecord>();
  // The log writers only while their log is on: the texts are made for nothing otherwise.
  LogBytesFn logBytes;
  // Field bytes and text lines have separate switches, DebugFrameLogOn here and DebugLogOn below,
  // so one kind can be logged without the other.
  if (logIt && DebugFrameLogOn(rec))
    logBytes = [&ctx, &rec](const QByteArray& b) { DebugLogFrame(rec, ctx.clock().Now(), 0, b); };
  DecodeIdentHead(ctx.shell, ps, page, logBytes);
  DecodeIdentWords(ps, page, logBytes);
  ParamsIdentTarget target(ctx);
  IdentContext ic{ps, target, ctx.shell.ProgEdition, ctx.shell.LangUI, {}};
  if (logIt && DebugLogOn(rec)) ic.log = [&rec](int kind, const QString& text) { DebugLogLine(rec, kind, text); };
  // The choice follows logIt and not the state of the log: LogIdentKeys decodes and applies even
  // when ic.log has stayed empty, so both branches leave the same identification.
  if (logIt)
    LogIdentKeys(ic);
  else {
    DecodeOptionWord(ic, false);
    ApplyIdentNewC(ic, false);
  }
}

}  // namespace archives
