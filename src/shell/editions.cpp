/*
 * Picks the program's edition from its executable name and shapes the windows to it.
 * ChooseEditionByName sets ProgEdition, and where its table says so also the title and a layout.
 * Layouts change the settings window through SettingsRecord, and controls of other windows by name
 * through the SetControlVisible hook. SetInRS232Base and SetCorrectBaseMenus are not run by that
 * choice; they are called separately.
 */
#include "editions.h"

#include "app_context.h"
#include "caption_tables.h"
#include "hooks.h"
#include "settings_record.h"

namespace shell {
namespace {

using R = SettingsRecord;

// The ending is added to the started name only, so "nTavo_B" and "nTavo_B.exe" both match the
// table text "nTavo_B.exe"; letter case counts.
bool NameMatches(const QString& name, const QString& exeName) {
  return name == exeName || name + QLatin1String(".exe") == exeName;
}

void HideOnCorrect(AppContext& ctx, std::initializer_list<const char*> controls) {
  const Hooks& hooks = ctx.Part<Hooks>();
  for (const char* c : controls) Call(hooks.SetControlVisible, QStringLiteral("TCorrect"), QString::fromLatin1(c), false);
}

// Editions without a database: the database box is fixed on, the synchronisation boxes go.
void SetNoDatabaseLayout(AppContext& ctx) {
  R& rec = ctx.Part<R>();
  // The box is set before it is hidden, as the user cannot change it afterwards.
  rec.SetChecked(R::CheckBox_PermitBD, true);
  for (R::Id id : {R::CheckBox_PermitBD, R::CheckBox_SynchBD, R::CheckBox_Modify, R::Label_nBD})
    rec.SetVisible(id, false);
}

}  // namespace

bool IsDbEdition(const AppContext& ctx) {
  const quint8 e = ctx.shell.ProgEdition;
  return e == 1 || e == 2 || e == 7;
}

void ChooseEditionByName(AppContext& ctx, const QString& exeFileName) {
  struct Named {
    quint8 edition;  // also the index of its executable name
    const char16_t* title;  // nullptr: the title stays
    void (*layout)(AppContext&);
  };
  static const Named kNamed[] = {
      {0, u"Базовое ПО \"Tavo (b)\"", SetNoDatabaseLayout},
      {3, u"ПО \"Tavo (t)\"", SetNoDatabaseLayout},
      {2, u"Просмотрщик ПО \"Tavo (v)\"", SetViewerMode},
      {1, u"Диспетчер ПО \"Tavo (d)\"", nullptr},
      // The device-line editions 4..9 by the other names of EditionExeNames.
      {4, nullptr, nullptr}, {5, nullptr, nullptr}, {6, nullptr, nullptr},
      {7, nullptr, nullptr}, {8, nullptr, nullptr}, {9, nullptr, nullptr},
  };
  // Without the NT family the name passed in plays no part: row 10 of the table stands in for it.
  const QString name = ctx.shell.IsNTFamily ? exeFileName : EditionExeNames.Text(10);
  for (const Named& n : kNamed) {
    if (!NameMatches(name, EditionExeNames.Text(n.edition))) continue;
    // fromUtf16 gives an empty text for a null pointer, so without this test editions 4 to 9 would
    // lose their title.
    if (n.title) ctx.shell.AppTitle = QString::fromUtf16(n.title);
    ctx.shell.ProgEdition = n.edition;
    if (n.layout) n.layout(ctx);
  }
}

void SetViewerMode(AppContext& ctx) {
  R& rec = ctx.Part<R>();
  for (R::Id id : {R::pRS_Mod, R::pRS_DRN, R::pLPT, R::Panel7}) rec.SetVisible(id, false);
  rec.SetChecked(R::CheckBox_ModemYes, false);
  for (R::Id id : {R::CheckBox_EraseCOM, R::CheckBox_ErUSB, R::CheckBox_EraseLPT}) {
    rec.SetChecked(id, true);
    rec.SetEnabled(id, false);
  }
  // The opposite of SetNoDatabaseLayout, which fixes this box on; here it is off and greyed but
  // not hidden.
  rec.SetChecked(R::CheckBox_PermitBD, false);
  rec.SetEnabled(R::CheckBox_PermitBD, false);
  rec.SetChecked(R::CheckBox_SynchBD, true);
  rec.SetEnabled(R::CheckBox_SynchBD, false);
  rec.SetEnabled(R::CheckBox_Modify, true);

  HideOnCorrect(ctx, {"N81", "N16", "N2", "rdRS_232", "rdLPT", "N30"});
  // HideOnCorrect addresses TCorrect only, so this control of another window needs its own call.
  Call(ctx.Part<Hooks>().SetControlVisible, QStringLiteral("TfChargBD"), QStringLiteral("Panel_TimeJ"), false);
}

void SetInRS232Base(AppContext& ctx) {
  R& rec = ctx.Part<R>();
  rec.SetChecked(R::chStopMod, false);
  rec.SetVisible(R::chStopMod, false);
  rec.SetChecked(R::CheckBox_ErUSB, true);
  rec.SetChecked(R::CheckBox_EraseLPT, true);
  for (R::Id id : {R::Panel2, R::pRS_Mod, R::pRS_DRN, R::pLPT, R::GroupBox_Synch, R::Panel7})
    rec.SetVisible(id, false);
  // Follows cbModem_MB as it stands at this call; a later change of the box does not come back
  // here.
  rec.SetVisible(R::GroupBox_Modem, rec.Checked(R::cbModem_MB));
  rec.SetFormSize(QSize(460, 370));
}

void SetCorrectBaseMenus(AppContext& ctx) {
  HideOnCorrect(ctx, {"N20", "fBD", "N21", "N2", "rdRS_232", "rdLPT", "N81", "JLR", "K3001", "N30", "N110", "txt1"});
}

QList<QPair<QString, QString>> MainMenuCaptions(int lang) {
  // The position in this list is the row in MainMenuCaps, so "N3" takes row 2; a new item needs
  // its row there and a higher loop bound.
  static const char* const kItems[] = {"noTuning", "rs232", "N3", "N1", "N5", "N2"};
  QList<QPair<QString, QString>> captions;
  for (int row = 0; row < 6; ++row) captions.append({QString::fromLatin1(kItems[row]), MainMenuCaps.Text(row, lang)});
  return captions;
}

}  // namespace shell
