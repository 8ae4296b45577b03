#include "field_cut.h"

#include "shell/app_context.h"

namespace database {

QString FieldCutText(const QString& table, const ColumnDef& col, const QString& value) {
  return QStringLiteral(u"Значение \"%1\" длиннее поля %2 таблицы %3 (%4 символов) и записано укороченным: "
                        u"поле в файле структуры таблицы уже, чем нужно.")
      .arg(value, col.name, table)
      .arg(col.size);
}

void ReportFieldCut(shell::AppContext& ctx, const char* table, const ColumnDef& col, const QVariant& value) {
  if (col.type != FieldType::Text || col.size <= 0 || value.isNull()) return;
  // A text as it is, without a copy: this runs for every text field of every record written.
  if (value.typeId() == QMetaType::QString && static_cast<const QString*>(value.constData())->size() <= col.size) return;
  const QString text = value.toString();
  if (text.size() <= col.size) return;
  const QString key = QLatin1String(table) + u'.' + col.name;
  QSet<QString>& reported = ctx.Part<FieldCutState>().reported;
  if (reported.contains(key)) return;
  reported.insert(key);
  // After the write run in hand, which a modal box must not interrupt.
  const QString message = FieldCutText(QLatin1String(table), col, text);
  ctx.Defer([&ctx, message] { ctx.ui().Message(message, shell::UiPort::Icon::Warning); });
}

}  // namespace database
