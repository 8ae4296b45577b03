/*
 * Decides how the settings window looks by writing captions, visibility, values and the form size
 * into the settings record; no widget is touched here. SettingsFormShow applies the edition's
 * rules and ends with ShowLinkPanels, so the switch-off boxes have the last word on the five link
 * panels. ArrangeInRS232 and FillSpeedListNewP are reached by the shell through the hooks that
 * BindSettingsHooks fills.
 */
#include "settings_layout.h"

#include <array>
#include <utility>

#include "serial_facade.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/editions.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace devlink {
namespace {

using R = shell::SettingsRecord;

// Rows of SettingsCaps and the controls they caption; row 9 is not used.
constexpr std::array<std::pair<int, R::Id>, 20> kCaptionRows = {{
    {0, R::Label3},   {1, R::Label1},     {2, R::lSelektM},  {3, R::Label16},
    {3, R::Label20},  {4, R::Label17},    {5, R::Label18},   {6, R::Label12},
    {7, R::Label19},  {8, R::chSpRS_On},  {10, R::lLengv},   {11, R::cbModem_MB},
    {12, R::InRS232}, {13, R::N2},        {14, R::conRS},    {15, R::N1},
    {16, R::lNameV},  {17, R::Label15},   {18, R::GroupBox_Modem}, {19, R::chStopMod},
}};

// Form height, synchronisation section, tree step and small step.
constexpr int kFormHeight = 560, kSynchSection = 200, kTreeStep = 160, kSmallStep = 40;

}  // namespace

void SetLangInRS232(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const int lang = ctx.shell.LangUI;
  // LangUI counts from 1 and the rows of LangCodes from 0, so language 1 takes row 0; SettingsCaps
  // below takes the language number itself.
  rec.SetText(R::CB_LANGUAGE, shell::LangCodes.Text(lang - 1));
  for (const auto& [row, id] : kCaptionRows) rec.SetCaption(id, shell::SettingsCaps.Text(row, lang));
}

void ArrangeInRS232(shell::AppContext& ctx) {
  if (ctx.shell.ProgEdition == 0) return;
  R& rec = ctx.Part<R>();
  // Starts at the full 560 and loses a part for each closed section: synchronisation and modem
  // both off leave 560 - 200 - 40 = 320; synchronisation on without the tree, modem on, gives 560
  // - 160 = 400.
  int height = kFormHeight;

  // A checked CheckBox_PermitBD counts as database off. Both dependent boxes are cleared before
  // CheckBox_SynchBD is read below, so the group closes in the same pass.
  const bool dbOff = rec.Checked(R::CheckBox_PermitBD);
  if (dbOff) {
    rec.SetChecked(R::CheckBox_SynchBD, false);
    rec.SetChecked(R::CheckBox_Modify, false);
  }
  rec.SetVisible(R::CheckBox_SynchBD, !dbOff);
  rec.SetVisible(R::CheckBox_Modify, !dbOff);

  const bool synch = rec.Checked(R::CheckBox_SynchBD);
  if (!synch) height -= kSynchSection;
  rec.SetVisible(R::GroupBox_Synch, synch);

  if (synch && rec.Checked(R::CheckBox_Modify)) {
    rec.SetVisible(R::ShellTreeView_DirSynch, true);
    rec.SetValue(R::GroupBox_Synch, kSynchSection);
    if (!rec.Text(R::ShellTreeView_DirSynch).isEmpty())
      rec.SetCaption(R::StaticText_DirSynch, rec.Text(R::ShellTreeView_DirSynch));
  } else if (synch) {
    rec.SetVisible(R::ShellTreeView_DirSynch, false);
    rec.SetValue(R::GroupBox_Synch, kSmallStep);
    height -= kTreeStep;
  }

  // Has to precede the modem test: clearing CheckBox_ModemYes here is what makes the next step
  // hide GroupBox_Modem and take off its 40.
  if (rec.Checked(R::CheckBox_EraseCOM)) rec.SetChecked(R::CheckBox_ModemYes, false);
  rec.SetVisible(R::CheckBox_ModemYes, !rec.Checked(R::CheckBox_EraseCOM));

  if (!rec.Checked(R::CheckBox_ModemYes)) {
    rec.SetVisible(R::GroupBox_Modem, false);
    height -= kSmallStep;
  } else if (ctx.shell.ProgEdition != 3) {
    rec.SetVisible(R::GroupBox_Modem, true);
  }

  if (!synch) rec.SetChecked(R::CheckBox_Modify, false);
  rec.SetFormSize(QSize(rec.FormSize().width(), height));
}

void ShowLinkPanels(shell::AppContext& ctx) {
  if (ctx.shell.ProgEdition == 0) return;
  R& rec = ctx.Part<R>();
  const std::pair<R::Id, R::Id> panels[] = {{R::pRS_Mod, R::CheckBox_EraseCOM},
                                            {R::pRS_DRN, R::CheckBox_ErUSB},
                                            {R::pLPT, R::CheckBox_EraseLPT},
                                            {R::pRS_Tavo, R::chTavoRS},
                                            {R::pDRN_Tavo, R::chTavoDRN}};
  for (const auto& [panel, off] : panels) rec.SetVisible(panel, !rec.Checked(off));
}

void SettingsFormShow(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const quint8 e = ctx.shell.ProgEdition;
  if (e == 3 || e == 4 || e == 5 || e == 6 || e == 8 || e == 9 || e == 10)
    shell::Call(ctx.Part<shell::Hooks>().SetSettingsView);
  if (e == 2) rec.SetVisible(R::conRS, false);
  if (e == 3 || e == 10) {
    rec.SetChecked(R::chStopMod, false);
    rec.SetVisible(R::chStopMod, false);
  }
  // ShowLinkPanels returns at once for edition 0, so its panels stay as SetInRS232Base leaves
  // them.
  if (e == 0) shell::SetInRS232Base(ctx);
  // The switch-off boxes as the settings file left them.
  ShowLinkPanels(ctx);
}

void FillSpeedListNewP(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  // Taken before the items are replaced and written back afterwards, so that a new list does not
  // change the chosen speed.
  const QString shown = rec.Text(R::pRSV_Speed);
  rec.SetItems(R::pRSV_Speed, SpeedListNewP(rec.Checked(R::chSpRS_On)));
  rec.SetText(R::pRSV_Speed, shown);
}

void BindSettingsHooks(shell::AppContext& ctx) {
  shell::Hooks& hooks = ctx.Part<shell::Hooks>();
  // The hooks hold ctx by reference, so it must outlive every call made through them.
  hooks.ArrangeInRS232 = [&ctx] { ArrangeInRS232(ctx); };
  hooks.FillSpeedListNewP = [&ctx] { FillSpeedListNewP(ctx); };
}

}  // namespace devlink
