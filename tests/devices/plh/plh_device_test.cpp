/*
 * Checks the simulated PLH device by feeding it Modbus write frames and reading both its reply and
 * the register it stores. Writes are refused until the administrator password has been written to
 * parameter 53; after that, each number is checked against the range of its parameter. The cases
 * run in this order on one device, because the unlocked state carries over.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "params/modbus_frames.h"
#include "params/reg_map.h"
#include "sim/plh_device.h"

namespace {

// Registers take the four bytes in little-endian order, whatever the byte order of the host.
QByteArray FloatField(float v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray IntField(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The simulated PLH device: writes only at the administrator level, and a number outside its
// range is refused with exception 0x03 and not stored.
TEST(PlhDevice, WritesNeedTheAdministratorAndAreCheckedByRange) {
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  sim::MakePlhDevice(dev, id, 2468);
  QList<QByteArray> replies;
  dev.output = [&](const QByteArray& b) { replies << b; };
  // Old replies are cleared first, so the result belongs to this write; no reply gives an empty
  // array.
  const auto write = [&](int parId, const QByteArray& field) {
    replies.clear();
    dev.Feed(params::ModbusWriteFrame(1, quint16(params::RegMapCell(params::RegMapRowOfId(parId), params::kRegAddr)), 4711, field));
    return replies.isEmpty() ? QByteArray() : replies.last();
  };
  // Modbus marks a refusal by the top bit of the function code and puts the reason in the next
  // byte. Anything else yields 0, including a missing reply.
  const auto exception = [](const QByteArray& r) { return r.size() >= 3 && (quint8(r[1]) & 0x80) ? int(quint8(r[2])) : 0; };
  EXPECT_EQ(exception(write(10, FloatField(6))), 0x15) << "locked before the password";
  EXPECT_EQ(exception(write(53, IntField(1111))), 0x15) << "a wrong password";
  EXPECT_EQ(exception(write(53, IntField(2468))), 0);
  struct Case {
    int id;
    QByteArray field;
    int exception;
  } cases[] = {
      {10, FloatField(6), 0},      {10, FloatField(800000), 0x03}, {9, FloatField(-1), 0x03},
      {13, FloatField(8000), 0},   {14, IntField(0), 0x03},        {14, IntField(778), 0},
      {11, IntField(12), 0},
  };
  for (const Case& c : cases) {
    const QByteArray before = dev.RegisterValue(params::RegMapRowOfId(c.id));
    EXPECT_EQ(exception(write(c.id, c.field)), c.exception) << "id " << c.id;
    const QByteArray after = dev.RegisterValue(params::RegMapRowOfId(c.id));
    if (c.exception) EXPECT_EQ(after, before) << "a refused value is not stored, id " << c.id;
    else EXPECT_TRUE(after.startsWith(c.field)) << "id " << c.id;
  }
}

}  // namespace
