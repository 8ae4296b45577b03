#pragma once
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

#include "devices/plh/list_par_plh.h"
#include "devices/plh/plh_list_report.h"
#include "shell/app_context.h"

// What the written-parameter list must show after FillPlhSet's set was written and read
// back: texts as typed (the EIC without its padding), numbers by value, since the read-back
// shows them with the device's decimals and leading zeros.
struct PlhReadBackCase {
  int field;
  const char* text;
  bool number;
};
inline const PlhReadBackCase kPlhSetReadBack[] = {
    {1, "1001", false},          {2, "Київ", false},    {3, "ул.Мира д.5", false}, {4, "G4 100", false},
    {5, "56X0001", false},       {6, "100", true},      {7, "6", true},            {8, "0.04", true},
    {9, "778", true},            {10, "01.12.2026 10:30", false}, {11, "07:00", false},
    {12, "ВКЛ.", false},         {13, "0.6", true},     {14, "0.008", true},       {15, "Самгаз", false},
    {16, "12", true},
};

// The list's value of each field, by field number.
inline QMap<int, QString> PlhListValues(shell::AppContext& ctx) {
  const QList<devices::PlhListRow> rows = devices::ListWrittenPLH(ctx);
  QMap<int, QString> values;
  for (int i = 0; i < rows.size() && i < int(devices::kPlhListOrder.size()); ++i)
    values[devices::kPlhListOrder[size_t(i)]] = rows[i].second;
  return values;
}

inline void ExpectListShowsTheSet(shell::AppContext& ctx, std::initializer_list<int> fields = {}) {
  const QMap<int, QString> values = PlhListValues(ctx);
  for (const PlhReadBackCase& c : kPlhSetReadBack) {
    if (fields.size() && std::find(fields.begin(), fields.end(), c.field) == fields.end()) continue;
    const QString shown = values.value(c.field).trimmed();
    const QString want = QString::fromUtf8(c.text);
    if (c.number) {
      bool ok = false;
      const double v = QString(shown).replace(u',', u'.').toDouble(&ok);
      EXPECT_TRUE(ok) << "field " << c.field << ": " << shown.toStdString();
      EXPECT_DOUBLE_EQ(v, want.toDouble()) << "field " << c.field << ": " << shown.toStdString();
    } else {
      EXPECT_EQ(shown, want) << "field " << c.field;
    }
  }
}
