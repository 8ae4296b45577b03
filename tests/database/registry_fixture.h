#pragma once
#include <QMap>

#include "database/kinds.h"
#include "database/link_cfg.h"
#include "database/open_routines.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "db_fixture.h"
#include "params/correct_record.h"
#include "params/model_profile.h"

namespace dbtest {

// A program folder with a corrector in hand: a T-model corrector (type code "t") whose
// number, enterprise, branch and address the parameters window shows, and the configurator's
// sixteen link settings, each a text that names its entry.
class RegistryHome : public DbHome {
 public:
  RegistryHome() { InHand("123456"); }

  void InHand(const QString& serial, const QString& org = QStringLiteral(u"ООО Газ"),
              const QString& branch = QStringLiteral(u"Ветка 1"), int address = 17) {
    params::ModelProfile& p = ctx().Part<params::ModelProfile>();
    p.ModelFlags.fill(0);
    p.Set(5, true);
    p.ModelName = QStringLiteral(u"ТАВО-2.01  ");
    p.NewCorFlag = 0;
    params::CorrectRecord& rec = ctx().Part<params::CorrectRecord>();
    rec.SetText(params::StaticText1, serial);
    rec.SetText(params::LabeledEdit29, org);
    rec.SetText(params::LabeledEdit28, branch);
    rec.SetValue(params::SpinEdit2, address);
    database::LinkCfg& cfg = ctx().Part<database::LinkCfgState>().EdLinkCfg;
    for (int i = 0; i < database::kLinkCfgCount; ++i) cfg[i] = QStringLiteral("cfg%1").arg(i);
  }
  // Registers the corrector in hand with the given archive-poll flags.
  bool Register(const QString& serial, const QString& flags = QStringLiteral("010000000000"),
                const QString& org = QStringLiteral(u"ООО Газ")) {
    InHand(serial, org);
    ctx().Part<database::LinkCfgState>().EdLinkCfg[15] = flags;
    return database::AddCorMesk(ctx());
  }

  QString RegistryPath() const { return Path("Data\\Bd_Mesk.DB"); }
  QList<QVariantMap> Registry() const { return RawRows(RegistryPath(), "Mesk"); }
  QString FieldName(quint32 bit, int pos) { return ts().Defs(bit).FieldName(pos); }

  // Appends a row to a corrector's archive table of the kind: the placeholder row's values,
  // the identifier, then the fields given; the table is closed again.
  void Append(quint32 bit, const QString& ident, const QMap<int, QVariant>& fields) {
    database::OpenTabKind(ctx(), bit, ident);
    database::KindTables& k = ts().Of(bit);
    ASSERT_TRUE(k.T.Open());
    k.T.Insert();
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::ArchivePlaceholder(ctx(), k.info, f));
    k.T.SetValue(2, ident);
    for (auto it = fields.begin(); it != fields.end(); ++it) ASSERT_TRUE(k.T.SetValue(it.key(), it.value())) << it.key();
    ASSERT_TRUE(k.T.Post());
    ts().CloseTabBD(bit);
  }
};

}  // namespace dbtest
