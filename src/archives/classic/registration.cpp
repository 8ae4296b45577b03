/*
 * Connects the archive code to the link, the parameters part and the shell by storing lambdas in
 * their callback slots. An accepted archive block comes in through one of the decode slots and
 * ends in DecodeBlockReply, which gathers the current settings, picks grid and decoder by kind and
 * reports whether the block was taken. Other slots move the gauge, schedule the next read kind,
 * and stop or restart the run. The lambdas hold references to the context and its parts, so these
 * must outlive the slots.
 */
#include "registration.h"

#include "arc_decoders.h"
#include "archives/common/archives_hooks.h"
#include "archives/common/arc_grids.h"
#include "archive_state.h"
#include "interv_texts.h"
#include "link/classic_link.h"
#include "archives/common/archives_hooks.h"
#include "link/handlers.h"
#include "link/link_settings.h"
#include "link/new_link.h"
#include "link/serial_facade.h"
#include "meas_reply.h"
#include "memory_map.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "polling/poll_flags.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "params/params_hooks.h"
#include "params/saved_set_program.h"
#include "params/units.h"
#include "params/value_texts.h"
#include "read_run.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "version_check.h"

namespace archives {

namespace {

// The unit is recognised by its displayed text, so PressUnitText must be in the current interface
// language to match caption 0.
bool PressInMPa(shell::AppContext& ctx) {
  return ctx.Part<params::ParamState>().PressUnitText == shell::UnitCaps3.Text(0, ctx.shell.LangUI);
}

// The pulse constant of ComboBox9; none when it is 0 or no number.
std::optional<double> PulseConst(shell::AppContext& ctx) {
  const QString text = ctx.Part<params::CorrectRecord>().Text("ComboBox9");
  if (!shell::IsRealText(text)) return std::nullopt;
  const double v = shell::TextToRealSafe(ctx, text);
  return v != 0 ? std::optional<double>(v) : std::nullopt;
}

// Only the on/off list uses both bytes; the others are decided by b1 alone. A list value without a
// case yields the empty text.
QString ListText(shell::AppContext& ctx, IntervList list, quint8 b1, quint8 b2) {
  switch (list) {
    case IntervList::OnOff: return params::OnOffText(ctx, b1, b2);
    case IntervList::ComprMethod: return params::ComprMethodText(ctx, b1);
    case IntervList::InterfaceKind: return params::InterfaceKindText(ctx, b1);
    case IntervList::MassMode: return params::MassModeText(ctx, b1);
    case IntervList::EnergyUnit: return params::EnergyUnitByCfg(ctx, b1);
    case IntervList::MsgLang: return params::MsgLangText(ctx, b1);
    case IntervList::PulseWeight: return params::PulseWeightText(ctx, b1);
    case IntervList::ArcWrMode: return params::ArcWrModeText(ctx, b1);
    case IntervList::Baud: return params::BaudText(ctx, b1);
    case IntervList::SensorOff: return params::SensorOffText(ctx, b1);
    case IntervList::PipeDN: return params::PipeDNText(ctx, b1);
    case IntervList::MeterSize: return params::MeterSizeText(ctx, b1);
    case IntervList::PulseInput: return params::PulseInputText(ctx, b1);
    case IntervList::Gas: return params::GasTextByCode(ctx, b1);
  }
  return {};
}

// Plain settings are taken as a snapshot, while the value texts and the volume conversion stay
// callbacks that refer to ctx. The result must not outlive ctx, and a changed setting needs a
// fresh environment.
IntervEnv MakeIntervEnv(shell::AppContext& ctx) {
  const auto& profile = ctx.Part<params::ModelProfile>();
  const auto& ps = ctx.Part<params::ParamState>();
  IntervEnv env;
  env.lang = ctx.shell.LangUI;
  env.pressMPa = PressInMPa(ctx);
  env.pressUnitText = ps.PressUnitText;
  env.pulseWeight = PulseConst(ctx);
  env.energyGJ = ps.EnergyGJFlag == 1;
  env.thermal = profile.Flag(2);
  env.modelT = profile.Flag(5);
  env.modelW = profile.Flag(7);
  env.jlr = profile.IsJlr();
  env.jlr201 = profile.Flag(10);
  env.esUnitCaption = params::EsUnitCaption(ctx);
  env.valueText = [&ctx](IntervList list, quint8 b1, quint8 b2) { return ListText(ctx, list, b1, b2); };
  env.volToMass = [&ctx](float v) { return params::VolToMass(ctx, v); };
  env.parName = [](int n) { return params::ParNameTable(n); };
  return env;
}

// The decoder of an accepted block reply (the payload of the request in flight).
bool DecodeBlockReply(shell::AppContext& ctx, quint8 kind) {
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  const auto& profile = ctx.Part<params::ModelProfile>();
  const auto& ps = ctx.Part<params::ParamState>();
  ArcDecodeCfg cfg;
  cfg.pressMPa = PressInMPa(ctx);
  cfg.pulseConst = PulseConst(ctx);
  if (ps.QmaxScale > 0) cfg.flowScaleQmax = ps.QmaxScale;
  cfg.jlr = profile.IsJlr();
  cfg.energy = profile.Flag(2);
  cfg.energyGJ = ps.EnergyGJFlag == 1;
  cfg.volToMass = [&ctx](float v) { return params::VolToMass(ctx, v); };
  cfg.readToEmpty = A.rdWr.CheckBox1;
  cfg.servLimit = profile.ServLimit;
  cfg.selRdRun = L.SelRdRun;
  cfg.cursor = L.ReqArgRS;
  // Declared outside the branch because the lambda below captures it by reference and the decoder
  // may call that lambda later in this function; a variable local to the branch would be gone by
  // then.
  IntervEnv interv;
  if (kind == kKindInterv) {
    interv = MakeIntervEnv(ctx);
    cfg.intervTexts = [&](const QString& hex) {
      const IntervResult r = InterventionRecText(ctx.shell, interv, hex);
      return IntervTexts{WhoRoleText(hex, interv.lang), r.IntervParName, r.IntervOldText, r.IntervNewText};
    };
  }
  // ArcAreaOf must know the kind, since its result is dereferenced at once to get the grid's name.
  shell::GridModel& grid = ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(ArcAreaOf(kind)->grid));
  const ArcDecodeEnv env{A.arc, ctx.shell, cfg};
  const QByteArray& block = L.RxPayload;
  int taken = 0;
  switch (kind) {
    case kKindHour: taken = DecodeArcHour(env, block, grid); break;
    case kKindDay: case kKindMonth: taken = DecodeArcDayMon(env, block, grid, kind); break;
    case kKindAlarm: taken = DecodeArcAlarm(env, block, grid); break;
    case kKindInterv: taken = DecodeArcInterv(env, block, grid); break;
    case kKindOper: taken = DecodeArcOper(env, block, grid); break;
    // Service records and any kind without its own case land here; the slots below pass only the
    // seven archive kinds.
    default: taken = DecodeArcServ(env, block, grid); break;
  }
  // Set whatever the decoder answered: the reply counts as dealt with even when the block was not
  // taken, and the return value tells the caller the difference.
  L.ReplyDone = 1;
  return taken == 1;
}

}  // namespace

void RegisterArchives(shell::AppContext& ctx) {
  SetArcGridDesign(ctx.Part<params::CorrectRecord>());
  auto& h = ctx.Part<devlink::Handlers>();
  auto& A = ctx.Part<ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  ctx.Part<params::Hooks>().SetAdrCorSaved = [&A](int adr) { A.AdrCorSaved = quint8(adr); };
  ctx.Part<params::Hooks>().OpenVersRS = [&ctx](int mode) { OpenVersRS(ctx, mode); };
  // With the version flags: the identification's answer flags and the version read's reply.
  ctx.Part<params::Hooks>().ClearIdentFlags = [&ctx, &A] {
    auto& nl = ctx.Part<devlink::NewLink>();
    nl.ShortAnsNewP = 0;
    nl.EmptyPageNewP = 0;
    A.IdentReplyOk = 0;
  };
  ctx.Part<Hooks>().SavedSetTypeMatches = [&ctx] { return params::SavedSetTypeMatches(ctx); };
  ctx.Part<Hooks>().WrSavedParStep = [&ctx] { params::BeginSavedSetRun(ctx); };
  h.DecodeArcHour = [&ctx] { return DecodeBlockReply(ctx, kKindHour); };
  h.DecodeArcAlarm = [&ctx] { return DecodeBlockReply(ctx, kKindAlarm); };
  // Day and month blocks share one slot, so the kind of the request in flight decides, read when
  // the reply arrives and not at registration. Every value but kKindMonth is decoded as days.
  h.DecodeArcDayMon = [&ctx, &L] { return DecodeBlockReply(ctx, L.ReqKind == kKindMonth ? kKindMonth : kKindDay); };
  h.DecodeArcInterv = [&ctx] { return DecodeBlockReply(ctx, kKindInterv); };
  h.DecodeArcOper = [&ctx] { return DecodeBlockReply(ctx, kKindOper); };
  h.DecodeArcServ = [&ctx] { return DecodeBlockReply(ctx, kKindServ); };
  h.ShowMeasReply = [&ctx, &A, &L] {
    const auto& profile = ctx.Part<params::ModelProfile>();
    const MeasCfg cfg{PressInMPa(ctx), profile.IsJlr(), profile.IsNewerModel()};
    const MeasOutcome out = ShowMeasReply(ctx.Part<params::CorrectRecord>(), ctx.shell, L.ReqKind, L.RxPayload, cfg);
    if (out.identReplyOk) A.IdentReplyOk = 1;
    if (out.replyDone) L.ReplyDone = 1;
  };
  // Asking consumes the mark: the first call after the end was found answers true, later ones
  // false until ArcEnd is set again.
  h.ArchiveEndReached = [&A] {
    if (!A.arc.ArcEnd) return false;
    A.arc.ArcEnd = 0;
    return true;
  };
  // Progress stops at the maximum: with a maximum of 10, a step from 9 gives 10 and a further step
  // stays at 10.
  h.Gauge1Step = [&A] { A.rdWr.Gauge1Progress = qMin(A.rdWr.Gauge1Progress + 1, A.rdWr.Gauge1Max); };
  h.Gauge1Max = [&A] { A.rdWr.Gauge1Progress = A.rdWr.Gauge1Max; };
  // More than a question: NextRdKind also schedules the next pending kind, so an extra call can
  // change the plan.
  h.AllKindsDone = [&ctx] { return NextRdKind(ctx); };
  h.StartReadTimer2 = [&ctx] { StartRdWrTimer2(ctx); };
  h.RestartReading = [&ctx] { RunReading(ctx); };
  h.StopReading = [&ctx] { RdWrStop(ctx); };
  ctx.Part<Hooks>().ApplyCfgCor = [&ctx] { devlink::ApplyCfgCor(ctx); };
  h.CallInitPort = [&ctx] {
    devlink::ClosePortCor(ctx);
    ctx.ui().OpenWindow(QStringLiteral("TfInitPort"), 0);
    RunInitPort(ctx);
    auto& poll = ctx.Part<polling::PollFlags>();
    // Polling is told that the port is ready only while its step timer is on. The flag is set
    // before FlagChanged so that whoever is notified finds the new value.
    if (poll.StepTimerOn) {
      poll.PortReadyFlag = 1;
      poll.FlagChanged();
    }
  };

  auto& sh = ctx.Part<shell::Hooks>();
  sh.SetArcGridHeads = [&ctx] { SetArcGridHeads(ctx.Part<params::CorrectRecord>(), ctx.shell.LangUI); };
  sh.ClearRdKindFlags = [&ctx] { ClearRdKindFlags(ctx); };

  auto& ph = ctx.Part<params::Hooks>();
  ph.ResetRdKinds = [&ctx] { ResetRdKinds(ctx); };
  ph.ClearParCor = [&ctx] { ClearParCor(ctx); };
  ph.SetArcGridCols = [&ctx] {
    SetArcGridCols(ctx.Part<params::CorrectRecord>(), ctx.Part<params::ModelProfile>().NewCorFlag == 1);
  };
}

}  // namespace archives
