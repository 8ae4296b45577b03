#pragma once
#include <QFile>
#include <QStringList>

#include "database/book_q.h"
#include "database/table_set.h"
#include "polling/console_hooks.h"
#include "polling/packs/group_packs.h"
#include "reports/bd_report_hooks.h"
#include "reports/page_geom.h"
#include "reports/report_run.h"
#include "shell/codec1251.h"
#include "shell/hooks.h"
#include "shell/report_window_hooks.h"
#include "../report_db.h"

namespace dbreportstest {

// Registry, gas table and read-books the program made (SQLite files through Qt SQL), the
// group index with the group "Юг" (file g1), and a report text file read back as lines; the
// builders run through the slots the registration filled.
class ListDb : public ReportDb {
 public:
  ListDb() {
    ctx().Part<polling::ConsoleHooks>().GrFileOfName = [this](const QString& n) { return polling::GrFileOfName(ctx(), n); };
    ctx().Part<shell::ReportWindowHooks>().ComboBox_GroupText = [this] { return rec().Text(R::ComboBox_Group); };
    ctx().Part<shell::Hooks>().WrRepLine = [this](const QString& line) { reports::WrRepLine(ctx(), line); };
    Write(QStringLiteral("Group\\name_G.000"), shell::ToCp1251(QStringLiteral(u"1/g1/Юг/\r\n")));
    Lang(2);
  }
  void Lang(int lang) {
    ctx().Part<reports::PageSetupState>().LangRep = quint8(lang);
    ctx().shell.LangUI = quint8(lang);
  }

  // The group file g1 ticking the identifiers in this order.
  void Group(const QStringList& idents) {
    QString text = QStringLiteral(u"0*Юг\r\n2*001000000000\r\n");
    for (const QString& id : idents)
      text += QStringLiteral(u"3*1*ТАВО-1.01   №00000  ") + QString(32, u' ') + id.rightJustified(10) + QStringLiteral("\r\n");
    Write(QStringLiteral("Group\\g1"), shell::ToCp1251(text));
  }

  // A read-book row of the corrector: the placeholder row's values, then the fields given.
  void Book(const QString& ident, const QMap<int, QVariant>& fields) {
    database::OpenTab_BookQ(ctx(), ident);
    database::KindTables& k = ts().Of(database::kind::BookQ);
    ASSERT_TRUE(k.T.Open());
    k.T.Insert();
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::BookQPlaceholder(ctx(), f));
    k.T.SetValue(2, ident);
    for (auto it = fields.begin(); it != fields.end(); ++it) ASSERT_TRUE(k.T.SetValue(it.key(), it.value())) << it.key();
    ASSERT_TRUE(k.T.Post());
    ts().CloseTabBD(database::kind::BookQ);
  }

  // The lines the builder writes into a fresh report file.
  template <class Builder>
  QStringList Written(Builder builder) {
    const QString path = Path(QStringLiteral("Text\\rep.txt"));
    ctx().shell.RepTextFile = std::make_unique<QFile>(path);
    if (!ctx().shell.RepTextFile->open(QIODevice::WriteOnly)) return {QStringLiteral("report not opened")};
    builder();
    ctx().shell.RepTextFile->close();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("report not read")};
    QStringList lines = shell::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
};

inline QString Dash(int n) { return QString(n, u'-'); }

}  // namespace dbreportstest
