/*
 * Builds one table that lets a caller walk the hook sets of the program and learn, for a given
 * context, which slots are filled. Each entry pairs the set's qualified name with a function that
 * fetches the set from the context by Part<Set>() and hands the slots to the visitor in the order
 * listed. The walk only tests the slots and calls none of the hooks. The entries hold no context,
 * so one table serves whichever context is passed, and a walk shows the wiring as it stands at
 * that moment: one made before registration sees slots that registration fills later.
 */
#include "hook_slots.h"

#include "archives/classic/alarm_signal.h"
#include "archives/common/archives_hooks.h"
#include "archives/keys/key_hooks.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "database/bdmesk_hooks.h"
#include "database/cor_config.h"
#include "database/write_hooks.h"
#include "dbreports/chart_output/chart_jpeg.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/dispatch/group_select_hooks.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/group/select_state.h"
#include "devices/calibration/cal_access_rule.h"
#include "devices/calibration/cal_hooks.h"
#include "devices/plh/plh_hooks.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/uvor/uvor_hooks.h"
#include "devices/xmc/xmc_hooks.h"
#include "link/handlers.h"
#include "link/key_dump_hooks.h"
#include "link/new_link_hooks.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "params/params_hooks.h"
#include "params/ui/pr_par_window.h"
#include "platform/database_engine.h"
#include "platform/printer_port.h"
#include "polling/console_hooks.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/synch_hooks.h"
#include "polling/poll_hooks.h"
#include "reports/alarm_mask.h"
#include "reports/bd_report_hooks.h"
#include "reports/coef_text_hooks.h"
#include "reports/cor_report_hooks.h"
#include "reports/report_hooks.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/report_window_hooks.h"
#include "shell/ui/desktop_services.h"

namespace app {

// The names in an entry are real member names, since the macro reads set.slot for each, and their
// number must equal the set's member count, so a member added to a struct stops the build until it
// is named here. For devices::CalAccessRuleSlot the list gives 0 +1 = 1, the count found for its
// one member, and a walk calls visit("rule", ...) once. The count is found by trying brace
// initialisers with more and more values, so a set must stay an aggregate: a constructor declared
// in it would break that.
const std::vector<HookSetEntry>& ProgramHookSets() {
  static const std::vector<HookSetEntry> sets = {
      TAVO_HOOK_SET(shell::Hooks, ContractHourText, ContractDayText, CorNumKnown, CorNumText,
          PollLogRed, RestoreFromTrayIfHidden, WrRepLine, SetControlVisible, CloseMainWindow,
          HideMainWindow, GetScreen, ProbeParallelPort, SettingsRead, ArrangeInRS232, FillSpeedListNewP,
          SetSettingsView, CloseInRS232, ClearArcDecodeByte, ClearPollCycleFlag, DefaultPageSetup,
          SetCorCaptions, RdPutSetFile, ResetLinkState, ResetKeyStates, ResetDeviceStates,
          ResetAddressDialog, ClearParamTable, ClearPasswordFlags, ApplyAccessLevel, SetArcGridHeads,
          ClearRdKindFlags, ResetPollMode, SetPollControls, SetLptOptions, StoredContract),
      TAVO_HOOK_SET(shell::MainHooks, ShowCorrect, ShowInRS232, ShowChargBD, ShowUVOR, ShowDirSynch,
          FormOpeners, ClearTransientState, PrepareDbFolders, RdTuningFile, RunDbStartSteps,
          RunWrBDOperation, HideCorrect, EnableTimerV, PrepareDeviceWindows, SetSynchButtons,
          StartPollCycle, PrepareCorrectPanels, SetKindUi_TM, SetWaitWr, StopModemWhilePolling,
          CloseTabBD, CloseArcTabsBD, CloseTabMeskAll, LoadStructBD, LoadStructBDNewC, OpenTabKind,
          StartRebuildExe, IsExeRunning, FinishReport),
      TAVO_HOOK_SET(shell::ReportWindowHooks, ComboBox_GroupText),
      TAVO_HOOK_SET(shell::DesktopServices, OpenDocument, OpenAddress, StartDetached, TrayAvailable,
          AddTrayIcon, TrayIconRemove, FlashWindow),
      TAVO_HOOK_SET(platform::DatabaseEngine, DriverAvailable),
      TAVO_HOOK_SET(platform::PrinterAccess, printer, dialogs),
      TAVO_HOOK_SET(devlink::Handlers, StepProgressBar1, StepProgressBar2, ShowLabel49, ShowAlarmLabels,
          StartTimerIzmAlarm, ShowWorkPort, LogTxRS, LogRxRS, IsPasswordRegister, LogRsEvent, DelayMs,
          CallInitPort, ModemTestOpen, TesModReceive, ModemMonitorOpen, SplitModLog, SensorBusActive,
          SensorBusReply, SimWriteActive, SimReceive, UvorWindowsOpen, RxReplyQZM, StreamReadActive,
          StreamReceive, ModemDialInit, ClassifyDialAnswer, DialAnswer, OnNoCarrier, ManualModemOpen,
          OnModemAnswer, NewCorActive, NewProtocolReceive, DrnRunActive, CheckDrnAnswer, DrnAnswer,
          DecodeArcDayMon, DecodeArcOper, DecodeArcServ, DecodeArcInterv, DecodeArcHour, DecodeArcAlarm,
          JlrTableRead, JlrTableReply, JlrReadFailed, Z300TableRead, Z300TableReply, Z300ReadFailed,
          DecodeOneParReply, SpParCloseFlag, SetSpParCloseFlag, CloseWrRdSpP, ShowMeasReply,
          DecodeParamReply, LargeParamSet, Z300TableWrite, Z300WriteAck, JlrTableWrite, JlrWriteAck,
          SavedSetWrite, SavedSetWriteAck, ShowParams, ParamDeviceSlot, ArchiveEndReached, Gauge1Step,
          Gauge1Max, AllKindsDone, StartReadTimer2, RestartReading, StopReading, PlanSelRead),
      TAVO_HOOK_SET(devlink::NewLinkHooks, LogSentFrame, LogReceivedChunk, CountRepeat,
          ClearSensorBusReply, OneParNoAnswer, TelemetryReceive, ReplyDispatch, AnswerTaken),
      TAVO_HOOK_SET(devlink::KeyDumpHooks, Start, Stop, SetInvert),
      TAVO_HOOK_SET(params::Hooks, SetArcPointersFromPar, LayoutNewCPanels, ResetRdKinds, ClearParCor,
          SetLinkState, SetArcGridCols, ClearIdentFlags, NewCIdentSerial, NewCIdentVersion,
          PageFilePath, Z300DiameterText, CopyToPlhPanel, SetPrtFileMode, ModemLinkOk, OpenVersRS,
          SetAdrCorSaved, CloseSpParWindow, ClearPassLevels, ApplyAccessLevelPLH, InitPrParBD,
          StartZ300Read, StartZ300Write, StartJlrRead, StartJlrWrite),
      TAVO_HOOK_SET(params::CorrectHooks, ShowZagrFile, ChooseQbdFile, ChoosePrbFile, OpenPrbImage,
          WrTxtReport, ShowPrXls, ShowPrint_ku, ShowViewDir, StartRdCor, ShowInReadCor, ShowRS_NewC,
          CloseRS_NewC, ShowAdrCr, ShowEditorAdrM, ShowZag_Lpt, ShowFlash, ShowDRN_8_16, ShowInitPort,
          ShowMet_K300, ShowJLR, ShowPassJLR, ShowModemForm, ShowTesMod, HangUpModem, ModemOnLine,
          HangUpPending, ShowDebug_RS, ShowPrPar, RefreshAllBD, CheckArcGaps, ShowParolCr, ShowHhs_PLH,
          ShowHhs_cr, OpenHelp, ShowChargBD, RenamePrbFiles, ArcToolButton, AskFile, HideCorrect,
          CloseCorrect, ShowTavoTM_C, SetCorViewEdition, SetPrbFileView, PanelButton),
      TAVO_HOOK_SET(params::ModbusHooks, ShowWrRdSpP, SpParClosed, ShowOneParam, StartErrRS_MB,
          StartNoNumCorr, StartRdSpecParam, AfterLevelTimer, StartCloseWin, CheckFlashAnswer,
          ChkReplyJLR, ValveWindowOpen, ValveStateReceived, ValveCmdDone, JlrExchangeActive,
          JlrReplyFlag, StoreRplDwords, JlrTableChanged, JlrTableWritten, PulseSensText, MeterOutText,
          ConsumerCatText, EncPulseSensType, EncConsumerCat),
      TAVO_HOOK_SET(params::PrParPanels, MakePanel_BD),
      TAVO_HOOK_SET(archives::Hooks, StepSelRead, SelRdHourBlock, SelRdDayBlock, OpenSelRead, StartWrBD,
          StartNewCorRead, SavedSetTypeMatches, WrSavedParStep, StartReadParTimer, ApplyCfgCor,
          OpenDrnPort, StartDrnTimer, ApplyPollLinkCfg, StopPolling),
      TAVO_HOOK_SET(archives::AlarmHooks, SetMainBlink, SetSoundButtonImage, Beep),
      TAVO_HOOK_SET(archives::KeyHooks, CloseDrnWindow, LogRxSumRS),
      TAVO_HOOK_SET(archives::ExchWindowHooks, ModemLinkOk, TakeModemMode, SetModemLinkMode,
          ClosePortCor, ApplyAccessLevel, ResetCorForm, StartOpenFilePrb, SetArcGridCols,
          ArcGridsToFirstRow, WriteOneParameter, StartWrBD, NotSupportedMsg, SetKindUi_TM,
          SetNewCorWinView, ModemSecLeft, ShowModemForm, HangUpModem, ShowEditorAdrM, StopModem,
          ShowDiagFlags, StartKronCheck, ShowInRS232, ShowTM, ShowWrPP_PLH, ShowWrRdEEp, CloseWrRdEEp,
          ReReadDeviceLists, ClearFlashBuffers, LabelRS_NewC),
      TAVO_HOOK_SET(archives::PageHooks, SetRezUnpackVisible, ReportWaitActive, StopProgressTimer,
          ShowModeCaption, ShownThroughFileCommands, FillParPanel_TM, DiscrSensCaption, SetArcColWidths,
          MainDebugTicked, DecModbusParValue),
      TAVO_HOOK_SET(archives::PagedHooks, LogScanLine),
      TAVO_HOOK_SET(database::CorConfigHooks, ManualModemNumber, ShowWrBD),
      TAVO_HOOK_SET(database::BDmeskHooks, SetPollHints, LoadPollSchedule, StartSleepTimer,
          DelCorFromGroups, LoadGrList, StartSynchCountdown, ShowRefreshBD, RdSplitterPos,
          WrSplitterPos, BuildCorGraf, GrafPeriod, OpenGrafQuery, CloseGrafTab),
      TAVO_HOOK_SET(database::WriteHooks, SelCorBD, UpdCorOrgFields, FindCorMesk, RdLastRecsBD,
          CalcLastStoredDT, WrParFile, WrBookQRec, OpenQuesCsv, WrQuesCsvRow, WrQuesCsvMeas,
          CloseQuesCsv),
      TAVO_HOOK_SET(polling::PollHooks, ResetPollStep, StopPollTimers, StartStepTimer, SelCorBD,
          RdCorLinkCfgBD, CorLinkPhone),
      TAVO_HOOK_SET(polling::ConsoleHooks, StopPolling, HideToTray, PrepareBDmesk, ShowCorTabsBD,
          ShowCorrectWindow, LockBDmeskEdits, WrSplitterPos, GrFileOfName, ShowWrRd_Gr, SaveQbdFile),
      TAVO_HOOK_SET(polling::SynchHooks, SetSynchTimer, ShowDirSynch, CloseTables, ReopenTables,
          SetClockShowMode, SetCycleEnabled),
      TAVO_HOOK_SET(polling::PackHooks, CloseArcTabsBD, SelCorBD, MeskField, LoadParFile,
          OpenNewCorConfig),
      TAVO_HOOK_SET(reports::MaskAlHooks, GetRepPeriodBD),
      TAVO_HOOK_SET(reports::BdReportHooks, LdParFromDayBD, PrBdMonthRep, PrBdPeriodRep, PrBdHourRows,
          PrBdDayTotals, PrBdChangeRep, PrBdAlarmRep, PrBdPrevVolumes, PrVstdStartText,
          PrVstdStartValue, CalcVstdStartTotal, PrVstdEndValue, PrVstdEndText, BuildRepTitleBD,
          PrProtTitle, PrProtSelection, PrPollProtocol, PrConnProtocol, PrBdDeviceList, PrCorHeadBD,
          PrUnitsLine, PrStatColHeader, PrNoDataLine, PrStatDayArc, PrStatHourArc, PrStatOperArc,
          PrStatSpecArc, PrStatMeasArc, PrStatHourDay, PrCorAlarmStat, PrGrAlarmStat, PrGrAlarmHead,
          StepGrAlarmRep),
      TAVO_HOOK_SET(reports::ReportHooks, PeriodHasData, PrRepFooter, ClearRepTotals, PrepareBdReport,
          SetCurGrOfPrintKu, AnyStatItemOn, ShowSelectBD, SetPrintKuBdView, SetRepPeriodView,
          SelCorListBD, ShowPrintKuCorRow, CloseAllBD, ShowCorTabsBD, ShowCSV, ShowPutStat, OpenCorChartOfSel,
          ShowMakeGrafGr, AskSaveFile),
      TAVO_HOOK_SET(reports::CorReportHooks, PrPrevVolumes, PrAlarmCodeLegend, PrShortParsW,
          PrShortParsTSD, FinishReportPLH, PrAlarmTitle, PrAlarmTabRows, PrDiagHead, PrDiagRows,
          PrOutRangeHead, PrOutRangeHead6, PrOutRangeRows, PrGrAlarmLegend, ProgParReport, ProgParPLH,
          PrDayVolHeadShort, PrDayPresHead, PrHourHeadShort, PrDayPresHeadTime, PrAlarmDiagHead,
          ResumeAlarmGr),
      TAVO_HOOK_SET(reports::CoefTextHooks, CoefTextJLR, CoefTextK300, K300ConstName),
      TAVO_HOOK_SET(dbreports::GrChartSetupHooks, ReadGrChartSetup),
      TAVO_HOOK_SET(dbreports::GroupSelectHooks, ShowSelectBD),
      TAVO_HOOK_SET(dbreports::ReportCsvHooks, RepCsvOpen, WrCsvLine, RepCsvTotals),
      TAVO_HOOK_SET(dbreports::ChartJpegHooks, AskJpegName),
      TAVO_HOOK_SET(dbreports::ChartHooks, GroupParTicks, BuildGroupGraf, CloseSelectBD,
          LoadJpegQuality, printGraph, FileGraf, CaliberGroupGraf, CloseMakeGrafMK),
      TAVO_HOOK_SET(devices::TmHooks, ShowCurMet_TM, CloseCurMet_TM, ShowUpTap, CloseUpTap, ShowSostVTM,
          ShowWrAutoGRS, ShowPar_TM, ShowWinRd_TM, StartEditTM, RestartTM, SetStateTextPLH),
      TAVO_HOOK_SET(devices::XmcHooks, MoveMainWindowTop),
      TAVO_HOOK_SET(devices::CalHooks, ShowEditJLR),
      TAVO_HOOK_SET(devices::UvorHooks, StepMonitorStart, StepStopLog, StepKronCheck,
          StepCsdGprsLinkCheck, InitFlagRows, DecodeFlags, DecodeTelemetry, stNumPhone, tStartTask,
          tVersUVOR, tRdEEx_Task, StepTaskRdBar, StepTaskWrBar, tVers_uVor, tRdEEx, tWrPar,
          PortsWritten, tStepCom, tStartKronT, tStartCSD_GPRS, ShowStopSec, PackCodeBlock),
      TAVO_HOOK_SET(devices::PlhHooks, ShowWrAutoPLH, ShowListParPLH, ChooseCsvFile),
      TAVO_HOOK_SET(devices::CalAccessRuleSlot, rule),
  };
  // The table is built at the first call and lives until the program ends, so callers may keep the
  // reference and pointers to its entries. The visitor gets the slot's name without its set:
  // SelCorBD stands in database::WriteHooks, polling::PollHooks and polling::PackHooks, so a
  // message about a slot needs the entry's name beside it. The macros walk a list by a fixed
  // number of rescans; the longest here, devlink::Handlers, has 70 names, and a much longer one
  // would need more levels in TAVO_SLOT_EXPAND.
  return sets;
}

}  // namespace app
