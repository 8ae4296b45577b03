/*
 * Compares RxCrcCheck, which lives on from one call to the next, with the stateless trailer check
 * on the same buffer. The first test walks one object through chosen changes, the second through a
 * long random sequence. Both would expose a result carried over from an earlier buffer that no
 * longer applies.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "link/crc16.h"
#include "link/rx_crc_check.h"

namespace {

const QByteArray kRequest = QByteArray::fromHex("01030000000A");

// The check follows a buffer however it changes between checks: each answer is the plain
// trailer check of the buffer as it stands.
TEST(RxCrcCheck, AgreesWithTheTrailerCheckWhateverTheBufferBecomes) {
  const QByteArray sealed = devlink::AddCrc16(kRequest);
  struct Step {
    const char* what;
    QByteArray buffer;
    bool ends;
  };
  // The order counts, as each step is a change from the one before. Two FF bytes pass because the
  // CRC of no data is its start value FFFF. Two zeros after a whole frame pass because the CRC
  // over a frame including its own CRC is 0.
  const Step steps[] = {
      {"nothing", {}, false},
      {"one byte", sealed.left(1), false},
      {"no bytes before the trailer", QByteArray(2, '\xFF'), true},
      {"grown to the whole frame", sealed, true},
      {"grown past the frame", sealed + "\x01", false},
      {"two zero bytes after a whole frame keep its CRC", sealed + QByteArray(2, '\0'), true},
      {"shrunk back to the frame", sealed, true},
      {"a byte of the covered part changed", QByteArray(sealed).replace(1, 1, "\x04"), false},
      {"the frame again", sealed, true},
      {"another frame of the same length", devlink::AddCrc16(QByteArray::fromHex("01040000000B")), true},
      {"its trailer wrong", devlink::AddCrc16(QByteArray::fromHex("01040000000B")).chopped(1) + "\x00", false},
      {"cleared", {}, false},
      {"a long frame in one piece", devlink::AddCrc16(QByteArray(3000, '\x5A')), true},
  };
  devlink::RxCrcCheck check;
  for (const Step& s : steps) {
    // Checks the table against the plain function first, so a wrong expectation is not blamed on
    // the object under test.
    ASSERT_EQ(devlink::EndsWithCrc16(s.buffer), s.ends) << s.what;
    EXPECT_EQ(check.EndsWithCrc16(s.buffer), s.ends) << s.what;
  }
}

// A reply arriving in chunks of any size, cut, trimmed at the front or corrupted as it comes.
TEST(RxCrcCheck, ChunkedAndChangedBuffersMatchTheTrailerCheck) {
  // A fixed seed makes a failing step number reproducible.
  QRandomGenerator random(7);
  devlink::RxCrcCheck check;
  QByteArray buffer;
  int matches = 0;
  for (int i = 0; i < 3000; ++i) {
    const quint32 op = random.bounded(20);
    if (op == 0) {
      buffer.clear();
    } else if (op == 1 && buffer.size() > 4) {
      // Keeps the newest half, for example the last 4 of 9 bytes, so the start of the data moves.
      // Shorter buffers fall through to the append branch.
      buffer = buffer.right(buffer.size() / 2);
    } else if (op == 2 && !buffer.isEmpty()) {
      // The mask lies between 1 and 255, never 0, so the byte really changes.
      buffer[random.bounded(int(buffer.size()))] ^= char(1 + random.bounded(255));
    } else if (op == 3) {
      buffer = devlink::AddCrc16(buffer);  // a whole frame now
    } else {
      // The upper bound is exclusive: chunks have 1 to 11 bytes.
      QByteArray chunk(int(random.bounded(1, 12)), Qt::Uninitialized);
      for (char& c : chunk) c = char(random.bounded(256));
      buffer += chunk;
    }
    const bool expected = devlink::EndsWithCrc16(buffer);
    matches += expected;
    ASSERT_EQ(check.EndsWithCrc16(buffer), expected) << "step " << i << ", " << buffer.size() << " bytes";
  }
  // About one step in twenty seals the buffer, some 150 of 3000. The bound makes sure that
  // agreement was not reached on mismatches alone.
  EXPECT_GT(matches, 50) << "the sequence checks whole frames too";
}

}  // namespace
