#include <gtest/gtest.h>

#include <QtEndian>

#include "params/modbus_frames.h"
#include "params/reg_map.h"
#include "sim/plh_device.h"

namespace {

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

// The pages a PLH read takes the parameters from: the parameter reply, the EIC and the
// current parameters.
QByteArray ParameterPages(const sim::PagedCorrector& dev) { return dev.Page(1) + dev.Page(2) + dev.Page(4); }

// The simulated PLH device: writes only at the administrator level, and a number outside its
// range is refused with exception 0x03 and not stored; a refused write leaves the pages as
// they were, a value taken changes them.
TEST(PlhDevice, WritesNeedTheAdministratorAndAreCheckedByRange) {
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  sim::MakePlhDevice(dev, id, 2468);
  QList<QByteArray> replies;
  dev.output = [&](const QByteArray& b) { replies << b; };
  const auto write = [&](int parId, const QByteArray& field) {
    replies.clear();
    dev.Feed(params::ModbusWriteFrame(1, quint16(params::RegMapCell(params::RegMapRowOfId(parId), params::kRegAddr)), 4711, field));
    return replies.isEmpty() ? QByteArray() : replies.last();
  };
  const auto exception = [](const QByteArray& r) { return r.size() >= 3 && (quint8(r[1]) & 0x80) ? int(quint8(r[2])) : 0; };
  const QByteArray empty = ParameterPages(dev);
  EXPECT_EQ(exception(write(10, FloatField(6))), 0x15) << "locked before the password";
  EXPECT_EQ(exception(write(53, IntField(1111))), 0x15) << "a wrong password";
  EXPECT_EQ(ParameterPages(dev), empty) << "nothing reached the pages";
  EXPECT_EQ(exception(write(53, IntField(2468))), 0);
  EXPECT_EQ(ParameterPages(dev), empty) << "a password is no parameter";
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
    const QByteArray pagesBefore = ParameterPages(dev);
    EXPECT_EQ(exception(write(c.id, c.field)), c.exception) << "id " << c.id;
    const QByteArray after = dev.RegisterValue(params::RegMapRowOfId(c.id));
    if (c.exception) {
      EXPECT_EQ(after, before) << "a refused value is not stored, id " << c.id;
      EXPECT_EQ(ParameterPages(dev), pagesBefore) << "a refused value leaves the pages, id " << c.id;
    } else {
      EXPECT_TRUE(after.startsWith(c.field)) << "id " << c.id;
      EXPECT_NE(ParameterPages(dev), pagesBefore) << "a value taken reaches the pages, id " << c.id;
    }
  }
  const QByteArray pagesBefore = ParameterPages(dev);
  dev.faults.exception = 0x04;
  EXPECT_EQ(exception(write(10, FloatField(7))), 0x04);
  EXPECT_EQ(ParameterPages(dev), pagesBefore) << "a write answered with an exception changes nothing";
}

}  // namespace
