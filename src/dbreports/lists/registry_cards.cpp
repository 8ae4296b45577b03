/*
 * Writes registry cards and gas cards as lines of a label followed by a field value. PrRegCard
 * prints the one row the registry query stands on and leaves the moving to its caller, while
 * PrGasCards selects and walks the gas table itself. Label and value are fetched by the same field
 * position.
 */
#include "registry_cards.h"

#include "card_labels.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/walk_rows.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"
#include "shell/str_routines.h"

namespace dbreports {
namespace {

namespace mesk = database::mesk;
namespace gas = database::gas;

constexpr int kGasSlot = 10;
constexpr int kValueWidth = 12;

// Registry fields a card prints besides the named ones of database::mesk.
enum : int {
  // Positions run on from 10 to 18 and again from 21 to 23; a new name put in the middle would
  // shift those after it.
  kTelOrg = 10, kTyConnect, kNumPort, kParole, kTelMesk, kSpeedRS, kTimeCorr, kBreakConnect, kRepOutCorr,
  kRepOutMod = 21, kLineInMod, kGas
};

// Both link texts are compared with the stored field letter for letter, so they must be spelled as
// the registry holds them.
const QString kTelephoneLink = QStringLiteral(u"телефон");
const QString kDirectLink = QStringLiteral(u"прямое соединение");

class RegCard {
 public:
  explicit RegCard(shell::AppContext& ctx) : ctx_(ctx) {}
  QString L(int k) const { return RegCardLabel(ctx_, k); }
  QString F(int k) const { return database::MeskField(ctx_, k); }
  static QString P(const QString& x) { return shell::PadRight(u' ', x, kValueWidth); }
  // L(a) F(a)
  void Line(int a) const { Write(L(a) + F(a)); }
  // L(a) P(F(a)) L(b) F(b)
  void Pair(int a, int b) const { Write(L(a) + P(F(a)) + L(b) + F(b)); }
  void Write(const QString& line) const { reports::WrRepLine(ctx_, line); }

 private:
  shell::AppContext& ctx_;
};

}  // namespace

void PrRegCard(shell::AppContext& ctx) {
  const RegCard c(ctx);
  c.Pair(mesk::kTypeMesk, mesk::kSerialNum);
  // The casts give the list one element type, as the enumerators come from two different enums.
  for (int k : {int(mesk::kNameOrg), int(mesk::kNameTube), int(mesk::kAddrOrg), int(kTelOrg)}) c.Line(k);
  // An unset password leaves the value blank, so the card still tells whether one is stored.
  c.Write(c.L(kParole) + RegCard::P(c.F(kParole).isEmpty() ? QString() : QStringLiteral("XXXX")));
  c.Pair(kNumPort, kTyConnect);
  c.Pair(kSpeedRS, mesk::kArdMesk);
  const QString link = c.F(kTyConnect);
  if (link == kTelephoneLink) {
    c.Pair(kBreakConnect, kRepOutCorr);
    c.Pair(kRepOutMod, kLineInMod);
    c.Pair(kTelMesk, kTimeCorr);
  }
  if (link == kTelephoneLink || link == kDirectLink) c.Line(kGas);
  c.Line(mesk::kDateTime);
  c.Write(shell::Dashes(kRegCardRule));
}

bool PrGasCards(shell::AppContext& ctx) {
  database::SelAllGas(ctx);
  // Tested before the opening rule, so an empty table writes nothing.
  if (database::GetFieldBD(ctx, kGasSlot, gas::gNum).isEmpty()) return false;
  reports::WrRepLine(ctx, shell::Dashes(kGasCardRule));
  database::WalkRows(ctx, database::kind::Gas, [&ctx] {
    for (int k : {int(gas::gNameGas), int(gas::gDen), int(gas::gCO2), int(gas::gN2), int(gas::gDateTime)})
      reports::WrRepLine(ctx, GasCardLabel(ctx, k) + database::GetFieldBD(ctx, kGasSlot, k));
    reports::WrRepLine(ctx, shell::Dashes(kGasCardRule));
    return false;
  });
  return true;
}

}  // namespace dbreports
