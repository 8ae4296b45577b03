#pragma once
#include "database/cor_config.h"
#include "database/cor_config_record.h"
#include "database/gas_editor.h"
#include "database/gas_editor_record.h"
#include "database/queries.h"
#include "registry_fixture.h"

namespace dbtest {

// The link settings a new record gets, entry 0 aside (the enterprise).
inline database::LinkCfg DefaultLinks(const QString& owner) {
  return {owner,  "",   QStringLiteral(u"нет связи"), "COM1", "", "", "9600", "4500", "30", "4", "60", "10", "3",
          "AT&FE0S0=0", "", "000000000000"};
}

// A program folder for the configurator and the gas editor: the corrector in hand, the
// registry and gas table read through Qt SQL and its SQLite driver.
class ConfigHome : public RegistryHome {
 public:
  database::EdCorBDRecord& rec() { return ctx().Part<database::EdCorBDRecord>(); }
  database::EdGasRecord& gasRec() { return ctx().Part<database::EdGasRecord>(); }
  database::CorConfigState& state() { return ctx().Part<database::CorConfigState>(); }

  // Registers the corrector in hand with exactly these link settings; the registry is then
  // listed, the database window on its first row.
  bool RegisterLinks(const QString& serial, const database::LinkCfg& links) {
    InHand(serial);
    ctx().Part<database::LinkCfgState>().EdLinkCfg = links;
    const bool ok = database::AddCorMesk(ctx());
    database::SelAllMesk(ctx());
    return ok;
  }
  // The sixteen link settings of registry row `row` (0 is the placeholder).
  QStringList LinkFields(int row) {
    QStringList fields;
    const QVariantMap r = Registry().value(row);
    for (int f = 9; f <= 24; ++f) fields << r.value(FieldName(database::kind::Mesk, f)).toString();
    return fields;
  }
  void AddGas(const QString& name, const QString& den, const QString& co2 = "1", const QString& n2 = "2") {
    database::AddGasRec(ctx(), {name, den, co2, n2});
  }
  QList<QVariantMap> Gases() { return RawRows(Path("Data\\Bd_Gas.DB"), "Gas"); }
  QString GasAt(const QVariantMap& row, int pos) {
    return row.value(FieldName(database::kind::Gas, pos)).toString();
  }
};

inline QStringList ToList(const database::LinkCfg& cfg) { return QStringList(cfg.begin(), cfg.end()); }

}  // namespace dbtest
