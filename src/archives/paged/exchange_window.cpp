/*
 * Holds the work behind the exchange window: opening and closing it, and one function per button.
 * StartRS_NewC fills the lists, restores the last device and applies the edition's rules;
 * CloseRS_NewC saves the selection for the next opening. The read buttons prepare shared state and
 * then open the progress window in a mode of its own. After a read, RefreshAfterRead rebuilds the
 * lists and sets DeviceRead, which CloseRS_NewC uses to decide whether to start the StartWrBD
 * work.
 */
#include "exchange_window.h"

#include "data_set_selection.h"
#include "device_lists.h"
#include "direct_access_flag.h"
#include "exchange_window_hooks.h"
#include "exchange_machine.h"
#include "exchange_state.h"
#include "family_check.h"
#include "last_poll_file.h"
#include "page_file.h"
#include "page_loaders.h"
#include "paged_state.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "pass_levels.h"
#include "shell/poll_flags.h"
#include "exchange_port_ready.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/form_modes.h"
#include "shell/hooks.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "shell/ui_port.h"
#include "shell/work_files.h"

namespace archives {
namespace {

using R = RsNewCRecord;

RsNewCRecord& Rec(shell::AppContext& ctx) { return ctx.Part<RsNewCRecord>(); }
ExchWindowHooks& H(shell::AppContext& ctx) { return ctx.Part<ExchWindowHooks>(); }
void ErrorBox(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }
QString Msg(shell::AppContext& ctx, int row) { return shell::MsgTab3.Text(row, ctx.shell.LangUI); }
bool ModemOnLine(shell::AppContext& ctx) { return ctx.Part<polling::PollFlags>().ModemOnLine == 1; }

// With a modem line up the port stays open, because the connection runs over it.
void ClosePortUnlessModem(shell::AppContext& ctx) {
  if (!ModemOnLine(ctx)) shell::Call(H(ctx).ClosePortCor);
}

bool SettingChecked(shell::AppContext& ctx, const char* name) {
  return ctx.Part<shell::SettingsRecord>().Checked(name);
}

void ShowModemButtons(RsNewCRecord& rec, bool visible) {
  for (R::Id b : {R::TB_CallUp, R::TB_ClosePhone, R::TB_EditPhone, R::tbModem}) rec.SetVisible(b, visible);
}

void ApplyEditionRules(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  const int e = ctx.shell.ProgEdition;
  if (e == 9) rec.SetVisible(R::pSelectArc, false);
  if (e == 4 || e == 5 || e == 6 || e == 8 || e == 9) {
    rec.SetVisible(R::TB_WrPP_PLH, false);
    rec.SetVisible(R::tbTM, true);
  }
  if (e == 3 || e == 4 || e == 5 || e == 6 || e == 8 || e == 9) rec.SetVisible(R::TB_StopMod, true);
  // Edition 6 unticks the two boxes as well as hiding them, since a hidden ticked box would still
  // select its set. This has to run after InitRS_NewCLists, whose saved flags could tick them
  // again.
  if (e == 6)
    for (R::Id b : {R::cbArcMon, R::cbArcOper}) {
      rec.SetVisible(b, false);
      rec.SetChecked(b, false);
    }
  if (e == 5 || e == 8) rec.SetVisible(R::cbArcMon, false);
  if (e == 8) rec.SetVisible(R::cbArcOper, true);
  // Editions 3..6 and 8: the PLH tools and only the manufacturer's password.
  shell::Call(H(ctx).SetNewCorWinView);
}

// SelDeviceIdx dates from the last closing and the list may have become shorter since. When it is
// out of range, the row chosen by InitRS_NewCLists stays selected.
bool SelectAndLoadSaved(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  if (rec.SelDeviceIdx < 0 || rec.SelDeviceIdx >= rec.Items(R::lbCorrDRN).size()) return false;
  rec.SetItemIndex(R::lbCorrDRN, rec.SelDeviceIdx);
  LoadSelDevice(ctx, false);
  return true;
}

void StartProgress(shell::AppContext& ctx, int mode) {
  shell::Call(H(ctx).ShowWrRdEEp, mode);
}

// Editions 4, 5, 6, 8 and 9: the windows take the device kind of the edition.
void SetKindUiOfEdition(shell::AppContext& ctx) {
  const int e = ctx.shell.ProgEdition;
  if (e == 4 || e == 5 || e == 6 || e == 8 || e == 9) shell::Call(H(ctx).SetKindUi_TM);
}

}  // namespace

void InitRS_NewCLists(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  rec.RS_NewCReady = 1;
  ReadSelFlags(ctx);
  ApplySelFlags(ctx);
  FillDeviceLists(ctx);
  EnableChangePass(ctx);
  if (!rec.Items(R::lbCorrDRN).isEmpty()) rec.SetItemIndex(R::lbCorrDRN, 0);
  SetupLastQuizGrid(ctx);
  LoadSelDevice(ctx, false);
}

void ShowNewCPanels(shell::AppContext& ctx, bool visible) {
  if (ctx.Part<polling::PollFlags>().PollMode != 0) return;
  for (R::Id p : {R::pWinCorr, R::pWinPar, R::TB_RS_NC}) Rec(ctx).SetVisible(p, visible);
}

void ApplyLinkOptions(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  const bool modem = SettingChecked(ctx, "cbModem_MB");
  if (SettingChecked(ctx, "chTavoRS")) {
    for (R::Id c : {R::pWrk, R::pSelectArc, R::TB_rdSelCorr, R::TB_rdPPar}) rec.SetVisible(c, false);
    ShowModemButtons(rec, false);
  } else {
    ShowModemButtons(rec, modem);
    ctx.Part<shell::SettingsRecord>().SetChecked("CheckBox_ModemYes", modem);
  }
  if (SettingChecked(ctx, "chTavoDRN")) rec.SetVisible(R::TB_rdDRN, false);
}

// The order matters: InitRS_NewCLists selects row 0, SelectAndLoadSaved then replaces it with the
// saved row, and the edition rules come last so that they override what the link options made
// visible.
void StartRS_NewC(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  shell::Call(H(ctx).LabelRS_NewC);
  LoadDirectAccessFlag(ctx);
  rec.SetText(R::Edit_Break, ctx.Part<shell::SettingsRecord>().Text("Edit_Break"));
  rec.SetVisible(R::pModWaitTM, SettingChecked(ctx, "cbModem_MB"));
  rec.FrameLogOn = 1;
  rec.SetChecked(R::chWinDeb, true);
  for (R::Id c : {R::cbDebStreamData, R::chWinDeb, R::sbStop, R::sbStart, R::eStart, R::eNumBl, R::pEdit_Win,
                  R::Splitter2})
    rec.SetVisible(c, false);
  rec.DebugNewC = rec.Checked(R::chWinDeb) ? 1 : 0;
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  ApplyLinkOptions(ctx);
  InitRS_NewCLists(ctx);
  ShowNewCPanels(ctx, true);
  SelectAndLoadSaved(ctx);
  ApplyEditionRules(ctx);
  SetKindUiOfEdition(ctx);
  ctx.Part<ExchWindowState>().DeviceRead = 0;
}

void RefreshAfterRead(shell::AppContext& ctx) {
  ShowNewCPanels(ctx, false);
  // The line of the device is taken before FillDeviceLists rebuilds the lists, because a row
  // number could then point to another device. SelectDeviceByLine finds it again by its text.
  const QString line = DeviceListLine(ctx);
  FillDeviceLists(ctx);
  SelectDeviceByLine(Rec(ctx), line);
  ClosePortUnlessModem(ctx);
  LoadSelDevice(ctx, false);
  ShowNewCPanels(ctx, true);
  ctx.Part<ExchWindowState>().DeviceRead = 1;
}

void CloseRS_NewC(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  SaveDirectAccessFlag(ctx);
  rec.FrameLogOn = 0;
  rec.DebugNewC = 0;
  rec.SelDeviceIdx = rec.ItemIndex(R::lbCorrDRN);
  rec.RS_NewCReady = 0;
  WriteSelFlags(ctx);
  auto& st = ctx.Part<ExchWindowState>();
  // Without a read in this window, or with fewer than 6 characters in StaticText1, StartWrBD is
  // not started.
  if (st.DeviceRead && ctx.Part<params::CorrectRecord>().Text(params::StaticText1).size() >= 6) {
    shell::Call(H(ctx).StartWrBD, 5);
    ClosePageFile(ctx);
  }
  st.DeviceRead = 0;
}

// Both refusals, an unusable port and an empty selection, come before the family flags are cleared
// and the port is closed, so the loaded device stays as it was. The read itself runs in the
// progress window, mode 5.
void RdSelCorrClick(shell::AppContext& ctx) {
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  ctx.Part<ExchState>().ModemCmdFailed = 0;
  if (!CheckPortReady(ctx)) return;
  if (!AnySelFlag(ctx)) {
    ErrorBox(ctx, Msg(ctx, 0));
    return;
  }
  ctx.Part<PagedState>().ClearFamilyFlags();
  shell::Call(H(ctx).TakeModemMode);
  ctx.Part<ExchState>().ParsReadNewC = 0;
  ClosePortUnlessModem(ctx);
  // The read takes the boxes as they are now, and the selection file keeps them.
  PrepareSelRead(ctx);
  WriteSelFlags(ctx);
  StartProgress(ctx, 5);
}

void RdPParClick(shell::AppContext& ctx) {
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  ctx.Part<ExchState>().ModemCmdFailed = 0;
  if (!CheckPortReady(ctx)) return;
  ctx.Part<ExchState>().ParsReadNewC = 0;
  ctx.Part<PagedState>().ClearFamilyFlags();
  // PrepareSelRead is not used on this path, so the stop flag and the page file are reset here.
  ctx.Part<PageFileState>().FileStepDone = 0;
  ClosePageFile(ctx);
  shell::Call(H(ctx).TakeModemMode);
  ClosePortUnlessModem(ctx);
  StartProgress(ctx, 4);
}

void RdDRNClick(shell::AppContext& ctx) {
  ctx.Part<PageFileState>().FileStepDone = 0;
  ctx.Part<PagedState>().ClearFamilyFlags();
  ClosePageFile(ctx);
  StartProgress(ctx, 1);
}

void RdFileClick(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  // The device is loaded before its family is tested further down, as in TMClick and
  // WrPP_PLHClick. The image is not opened here: StartOpenFilePrb stores the path and starts a
  // timer.
  LoadSelDevice(ctx);
  ctx.Part<PageFileState>().FileStepDone = 0;
  shell::Call(H(ctx).SetArcGridCols);
  rec.DebugNewC = 0;
  ctx.Part<ExchState>().BlockReadWanted = 0;
  auto& profile = ctx.Part<params::ModelProfile>();
  profile.NewCorFlag = 1;
  profile.Set(2, true);
  CloseNewCFiles(ctx);
  const int e = ctx.shell.ProgEdition;
  if (e == 3) shell::Call(ctx.Part<params::CorrectHooks>().SetCorViewEdition);
  SetKindUiOfEdition(ctx);
  ctx.shell.VolDecimals = shell::ReadVolDecimals(ctx);
  if (FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition)) {
    shell::Call(H(ctx).NotSupportedMsg);
    return;
  }
  if (CheckFileSelected(ctx)) shell::Call(H(ctx).StartOpenFilePrb, rec.ItemText(R::lbFileDRN));
}

void LookClick(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  // When the device is not in the list the index is negative, which clears the selection before
  // the error is shown.
  rec.SetItemIndex(R::lbCorrDRN, FindDeviceInList(rec));
  if (rec.ItemIndex(R::lbCorrDRN) < 0) ErrorBox(ctx, Msg(ctx, 9));
  else LoadSelDevice(ctx);
}

void ReportFlagsClick(shell::AppContext& ctx) {
  // Ticks codes 3, 4, 5 and 9 and unticks the other ten, so an earlier selection is replaced, not
  // extended.
  static constexpr bool kReport[14] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
  for (int code = 0; code < 14; ++code) Rec(ctx).SetChecked(RsNewCRecord::SelBoxes()[size_t(code)], kReport[code]);
}

// The two boxes change together because one-page reading handles the daily set and its alarm set
// as a pair.
void SetDailyPair(shell::AppContext& ctx, bool checked) {
  Rec(ctx).SetChecked(R::cbArcDay, checked);
  Rec(ctx).SetChecked(R::cbArcAlarmD, checked);
}

void SaveBreakClick(shell::AppContext& ctx) {
  // The caption may span several lines; the breaks become spaces to keep the question on one.
  const QString caption = Rec(ctx).Caption(R::lBreak).replace(u'\r', u' ').replace(u'\n', u' ');
  if (!ctx.ui().Confirm(QStringLiteral("Сохранить - \"") + caption + u'"')) return;
  ctx.Part<shell::SettingsRecord>().SetText("Edit_Break", Rec(ctx).Text(R::Edit_Break));
  shell::WriteSettings(ctx, false);
}

QString HelpPath(int edition, int countryVar) {
  switch (edition) {
    // Edition 3 with countryVar 1 gives nTavoT.pdf, any other country nTavoT_RU.pdf. An edition
    // with no case, such as 4, gives an empty path, and HelpClick then does nothing.
    case 0: return QStringLiteral("Doc\\nTavoB.pdf");
    case 3: return countryVar == 1 ? QStringLiteral("Doc\\nTavoT.pdf") : QStringLiteral("Doc\\nTavoT_RU.pdf");
    case 5: return QStringLiteral("Doc\\nTavoW.pdf");
    case 6: return QStringLiteral("Doc\\nTavoP.pdf");
    case 8: return QStringLiteral("Doc\\nTavoG.pdf");
    case 9: return QStringLiteral("Doc\\nTavoM.pdf");
    default: return QString();
  }
}

void HelpClick(shell::AppContext& ctx) {
  const QString path = HelpPath(ctx.shell.ProgEdition, ctx.shell.CountryVar);
  if (path.isEmpty()) return;
  ctx.Part<shell::FormModes>().PdfPath = ctx.Path(path);
  ctx.ui().OpenWindow(QStringLiteral("TfWaitPDF"), 0);
}

void CallUpClick(shell::AppContext& ctx) {
  if (ModemOnLine(ctx)) {
    ctx.ui().Message(Msg(ctx, 8), shell::UiPort::Icon::Warning);
    return;
  }
  ctx.Part<PagedState>().ClearFamilyFlags();
  shell::Call(H(ctx).TakeModemMode);
  shell::Call(H(ctx).ShowModemForm);
}

void ClosePhoneClick(shell::AppContext& ctx) {
  shell::Call(H(ctx).TakeModemMode);
  shell::Call(H(ctx).HangUpModem);
}

void ModemClick(shell::AppContext& ctx) {
  const int e = ctx.shell.ProgEdition;
  // An empty ModemSecLeft slot counts as no pause, and it has to be tested first because calling
  // an empty std::function throws.
  const bool paused = H(ctx).ModemSecLeft && H(ctx).ModemSecLeft() != 0 && (e == 3 || e == 4 || e == 5 || e == 6 || e == 8 || e == 9);
  if (paused) ErrorBox(ctx, Msg(ctx, 13));
  else shell::Call(H(ctx).ShowDiagFlags);
}

void InitRSClick(shell::AppContext& ctx) {
  shell::Call(H(ctx).ShowInRS232);
  ApplyLinkOptions(ctx);
  Rec(ctx).SetVisible(R::pModWaitTM, SettingChecked(ctx, "cbModem_MB"));
}

void TMClick(shell::AppContext& ctx) {
  // ParsReadNewC is set in state 12 of the read and cleared by RdSelCorrClick and RdPParClick, so
  // after a read that broke off earlier this button refuses.
  if (!ctx.Part<ExchState>().ParsReadNewC) {
    ErrorBox(ctx, Msg(ctx, 5));
    return;
  }
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  LoadSelDevice(ctx);
  if (FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition))
    shell::Call(H(ctx).NotSupportedMsg);
  else
    shell::Call(H(ctx).ShowTM);
}

void WrPP_PLHClick(shell::AppContext& ctx) {
  shell::Call(H(ctx).SetModemLinkMode, 0);
  LoadSelDevice(ctx);
  if (FamilyNotOfEdition(ctx.Part<PagedState>().FamilyFlags, ctx.shell.ProgEdition)) {
    shell::Call(H(ctx).NotSupportedMsg);
    return;
  }
  auto& st = ctx.Part<ExchWindowState>();
  st.FromFileAnswer = 0;
  if (!ctx.ui().Confirm(Msg(ctx, 10))) {
    // Declining the first question chooses the write without the page file. If StaticText1 also
    // has fewer than 6 characters, a second question follows, and declining that one leaves
    // without opening the write window.
    st.FromFileAnswer = 1;
    if (ctx.Part<params::CorrectRecord>().Text(params::StaticText1).size() < 6 &&
        !ctx.ui().Confirm(Msg(ctx, 11)))
      return;
  }
  shell::Call(H(ctx).ShowWrPP_PLH);
}

}  // namespace archives
