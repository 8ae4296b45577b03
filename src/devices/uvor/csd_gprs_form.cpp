/*
 * Runs the permission table window. Open fills the grid with placeholders and starts tInit, whose
 * single tick sets the captions and begins a first read of the table. Read and Save only ask for
 * confirmation and open the progress window; the exchange there takes the time-out text and the
 * grid from this form's record, so both sides share that one copy. Templates move between the same
 * record and .csg files without touching the device.
 */
#include "csd_gprs_form.h"

#include <QFileInfo>

#include "csd_gprs_page.h"
#include "csd_gprs_progress.h"
#include "csd_gprs_state.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "sim_caps.h"

namespace devices {
namespace {

using R = CsdGprsRecord;

constexpr int kInitMs = 250;
constexpr int kModeWrite = 1;
constexpr int kModeRead = 2;

// Row numbers in CapTabCsdGprs. The gaps belong to other users of the same table: 8-10 are the
// grid headings, 15-18 and 20 the progress window's texts, 19 the version refusal.
enum Row : int {
  kRowCaption = 0, kRowRd = 1, kRowSave = 2, kRowExit = 3, kRowSample = 4, kRowBazSave = 5, kRowBazLoad = 6,
  kRowTimeout = 7, kRowConfirmRead = 11, kRowConfirmWrite = 12, kRowExists = 13, kRowTemplateWritten = 14,
  kRowNotSupported = 21,
};

}  // namespace

// The names stand in the order of enum Id, so a control added to one list needs the same place in
// the other.
CsdGprsRecord::CsdGprsRecord(QObject* parent)
    : ControlRecord({QStringLiteral("fCSD_GPRS"), QStringLiteral("pPar"), QStringLiteral("leTime_Out"),
                     QStringLiteral("mRd"), QStringLiteral("mSave"), QStringLiteral("mSample"),
                     QStringLiteral("mBaz_Save"), QStringLiteral("mBaz_Download"), QStringLiteral("mExit")},
                    {kGrid}, parent) {}

CsdGprsForm::CsdGprsForm(shell::AppContext& ctx) : ctx_(ctx) { tInit.onTimeout = [this] { InitTimer(); }; }

void CsdGprsForm::Open() {
  const int lang = ctx_.shell.LangUI;
  FillCsdGrid(rec_.Grid(), lang);
  rec_.SetText(R::leTime_Out, kCsdPlaceholder);
  tInit.Start(kInitMs);
}

void CsdGprsForm::InitTimer() {
  tInit.Stop();
  const int lang = ctx_.shell.LangUI;
  const std::pair<int, int> captions[] = {{R::fCSD_GPRS, kRowCaption}, {R::mRd, kRowRd},       {R::mSave, kRowSave},
                                          {R::mExit, kRowExit},        {R::mSample, kRowSample}, {R::mBaz_Save, kRowBazSave},
                                          {R::mBaz_Download, kRowBazLoad}, {R::leTime_Out, kRowTimeout}};
  for (const auto& [id, row] : captions) rec_.SetCaption(id, CapTabCsdGprs.Text(row, lang));
  FillCsdGrid(rec_.Grid(), lang);
  rec_.SetText(R::leTime_Out, kCsdPlaceholder);
  // Comes last, so the placeholders are already in place and show through in rows the read does
  // not accept.
  ShowWrRd_CSD_GPRS(ctx_, kModeRead);
}

void CsdGprsForm::Read() {
  if (ConfirmCmd(ctx_, CapTabCsdGprs.Text(kRowConfirmRead, ctx_.shell.LangUI))) ShowWrRd_CSD_GPRS(ctx_, kModeRead);
}

void CsdGprsForm::Save() {
  const int lang = ctx_.shell.LangUI;
  // Tested before the question is asked: without the rule PackCodeBlock gives an empty 202 body,
  // so a write could not go through.
  if (!ctx_.Part<CsdGprsState>().CodeRule) {
    ctx_.ui().Message(CapTabCsdGprs.Text(kRowNotSupported, lang), shell::UiPort::Icon::Warning);
    return;
  }
  if (ConfirmCmd(ctx_, CapTabCsdGprs.Text(kRowConfirmWrite, lang))) ShowWrRd_CSD_GPRS(ctx_, kModeWrite);
}

QString CsdGprsForm::TemplateFolder() const { return ctx_.Path(QStringLiteral("Work\\")); }

bool CsdGprsForm::SaveCsgTemplate(const QString& chosen) {
  const int lang = ctx_.shell.LangUI;
  // The extension is settled first, so the overwrite question concerns the file really written:
  // "table.txt" is checked and saved as "table.csg".
  const QString path = CsgFileName(chosen);
  if (QFileInfo::exists(path) &&
      !ctx_.ui().Confirm(QStringLiteral("Файл \"%1\"").arg(QFileInfo(path).fileName()) + CapTabCsdGprs.Text(kRowExists, lang)))
    return false;
  if (!WriteCsgFile(path, rec_.Text(R::leTime_Out), rec_.Grid()))
    return false;
  ctx_.ui().Message(CapTabCsdGprs.Text(kRowTemplateWritten, lang), shell::UiPort::Icon::Info);
  return true;
}

bool CsdGprsForm::LoadCsgTemplate(const QString& path) {
  const auto timeout = ReadCsgFile(path, rec_.Grid());
  if (!timeout) return false;
  rec_.SetText(R::leTime_Out, *timeout);
  return true;
}

// The progress window is closed first, which stops its timers, so no exchange step can run once
// the engine is closed.
void CsdGprsForm::Close() {
  tInit.Stop();
  ctx_.Part<WrRdCsdGprs>().Close();
  ctx_.Part<QzmState>().PageWaitQZM = 0;
  ctx_.Part<SetQZMEngine>().Close();
}

void ShowCSD_GPRS(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfCSD_GPRS"), 0); }

}  // namespace devices
