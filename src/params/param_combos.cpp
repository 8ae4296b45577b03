/*
 * Loads the drop-down lists of the parameter controls with texts in the current UI language. The
 * texts are fixed at the time of the call, so a change of language needs another fill.
 * FillParCombos puts the classic speeds into ComboBox6, so FillBaudCombo must come after it for a
 * corrector with NewCorFlag 1.
 */
#include "param_combos.h"

#include "correct_record.h"
#include "model_profile.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "value_lists.h"

namespace params {

void FillParCombos(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  rec.SetItems(ComboBox4, ListTexts(lists::ArcWrMode5, lang));
  const QStringList onOff = {shell::OnOffTexts.Text(0, lang), shell::OnOffTexts.Text(1, lang)};
  for (Ctl c : {ComboBox3, ComboBox7, ComboBox_Term2, ComboBox8}) rec.SetItems(c, onOff);
  rec.SetItems(ComboBox_Lang, ListTexts(lists::MsgLang, lang));
  rec.SetItems(ComboBox1, ListTexts(lists::ComprMethod4, lang));
  rec.SetItems(ComboBox_TypeGas, ListTexts(lists::Gas, lang));
  rec.SetItems(ComboBox_KgV, ListTexts(lists::MassMode, lang));
  // ComboBox_RS2 keeps these speeds; FillBaudCombo replaces only the list of ComboBox6.
  for (Ctl c : {ComboBox6, ComboBox_RS2}) rec.SetItems(c, ListTexts(lists::BaudClassic, lang));
  rec.SetItems(ComboBox10, ListTexts(lists::SensorOff8, lang));
  rec.SetItems(ComboBox2, ListTexts(lists::MeterNames, lang));
  rec.SetItems(ComboBox13, ListTexts(lists::PipeDN, lang));
  rec.SetItems(ComboBox_TypeR, ListTexts(lists::MeterSize, lang));
  rec.SetItems(ComboBox_dHvGs, ListTexts(lists::HeatUnit, lang));
}

void FillBaudCombo(shell::AppContext& ctx) {
  // Read at the call, so the list has to be filled again once NewCorFlag changes.
  const bool newProt = ctx.Part<ModelProfile>().NewCorFlag == 1;
  ctx.Part<CorrectRecord>().SetItems(
      ComboBox6, ListTexts(newProt ? lists::BaudNew : lists::BaudClassic, ctx.shell.LangUI));
}

}  // namespace params
