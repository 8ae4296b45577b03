#pragma once
#include <QDateTime>

#include "../lists/list_db.h"

namespace dbreportstest {

inline QDateTime On(int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second));
}
// An archive flag string of 11 places with "1" at the places given (from 1).
inline QString Flags(std::initializer_list<int> places) {
  QString f(11, u'0');
  for (int p : places) f[p - 1] = u'1';
  return f;
}

// Correctors ТАВО-1.01 N 000815 and ТАВО-2.01 N 000816 in the registry and the report window
// on the protocols of the registry's correctors.
class ProtocolDb : public ListDb {
 public:
  ProtocolDb() {
    Registry(QStringLiteral("t000815"), {{3, QStringLiteral("000815")}, {4, QStringLiteral(u"ТАВО-1.01")},
                                         {6, QStringLiteral(u"ООО Газ")}, {7, QStringLiteral(u"Нитка 1")}});
    Registry(QStringLiteral("t000816"), {{3, QStringLiteral("000816")}, {4, QStringLiteral(u"ТАВО-2.01")},
                                         {6, QStringLiteral(u"Облгаз")}, {7, QStringLiteral(u"Нитка 2")}});
    rec().SetRadio(R::RadioButton_Quest);
    rec().SetRadio(R::RadioButton_Cor);
    rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
    rec().SetText(R::TimePickerBeg, QStringLiteral("00:00"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("06.03.2024"));
    rec().SetText(R::TimePickerEnd, QStringLiteral("11:05"));
  }
  // A read-book row of the corrector's type and serial written at the time.
  void Poll(const QString& ident, const QDateTime& written, const QString& kind, QMap<int, QVariant> fields) {
    const bool first = ident == QStringLiteral("t000815");
    fields.insert(3, first ? QStringLiteral("000815") : QStringLiteral("000816"));
    fields.insert(4, first ? QStringLiteral(u"ТАВО-1.01") : QStringLiteral(u"ТАВО-2.01"));
    fields.insert(5, written);
    fields.insert(7, kind);
    if (!fields.contains(6)) fields.insert(6, kind == QStringLiteral(u"модем БД") ? QStringLiteral("1") : QStringLiteral("2"));
    Book(ident, fields);
  }
  // A "модем БД" poll with its connection.
  void Connection(const QString& ident, const QDateTime& written, const QDateTime& begin, const QDateTime& end,
                  const QString& seconds, const QString& error) {
    Poll(ident, written, QStringLiteral(u"модем БД"), {{42, begin}, {43, end}, {44, seconds}, {45, error}});
  }
};

}  // namespace dbreportstest
