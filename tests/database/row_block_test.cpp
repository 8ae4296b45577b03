#include <QString>
#include <gtest/gtest.h>

#include "database/row_block.h"

namespace {

// Records appended one by one, past the room a block takes at first and past a chunk of
// records, each read back with its own values; a record rewritten in place keeps the others.
TEST(RowBlock, AppendedRecordsReadBackWhateverTheirNumber) {
  for (const int records : {1, 16, 17, 256, 257, 600}) {
    database::RowBlock b;
    b.Start(4, 0);
    for (int r = 0; r < records; ++r) {
      b.Append();
      b.AddInteger(r);
      const QByteArray text = QStringLiteral(u"запись %1").arg(r).repeated(r % 7).toUtf8();
      b.AddText(text.constData(), int(text.size()));
      if (r % 3 == 0) b.AddNull();
      else b.AddFloat(r / 4.0);
      const QByteArray blob(r % 5, char(r));
      b.AddBlob(blob.constData(), int(blob.size()));
    }
    ASSERT_EQ(b.Size(), records);
    const database::Row changed = {qint64(-1), QStringLiteral("new"), QVariant(), QByteArray("x")};
    b.Set(0, changed);
    EXPECT_EQ(b.RowAt(0), changed) << records;
    for (int r = 1; r < records; ++r) {
      ASSERT_TRUE(b.Present(r));
      EXPECT_EQ(b.Value(r, 0), QVariant(qint64(r))) << r;
      EXPECT_EQ(b.Text(r, 1), QStringLiteral(u"запись %1").arg(r).repeated(r % 7)) << r;
      EXPECT_EQ(b.Value(r, 2), r % 3 == 0 ? QVariant() : QVariant(r / 4.0)) << r;
      EXPECT_EQ(b.Value(r, 3), QVariant(QByteArray(r % 5, char(r)))) << r;
    }
  }
}

}  // namespace
