/*
 * Feeds ShowMeasReply hand-made replies and reads the texts it leaves in a control record. The
 * request code, 12 to 16 here, decides how the bytes are read and which controls are written,
 * while the options change units, decimals and the standard flow. The returned outcome tells
 * whether the reply was accepted.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <cstring>

#include "archives/classic/meas_reply.h"
#include "shell/control_record.h"
#include "shell/state.h"

using namespace archives;

namespace {

const QStringList kControls = {"StaticText2",  "MaskEdit1",    "MaskEdit2",    "StaticText12", "StaticText15",
                               "StaticText17", "StaticText16", "StaticText11", "StaticText23", "StaticText13",
                               "StaticText10", "StaticText14"};

// Position 5 writes the bytes at indexes 4 to 7, low byte first.
void PutSingle(QByteArray& p, int pos, float v) {  // pos counts from 1
  quint32 bits;
  std::memcpy(&bits, &v, 4);
  qToLittleEndian(bits, p.data() + pos - 1);
}

}  // namespace

TEST(MeasReply, ClockBytesGiveTimeAndDate) {
  shell::ControlRecord rec(kControls);
  shell::State sh;
  // The bytes run from the smallest unit up: 07 minutes, 09 hours, day 03, month 0C = 12 and year
  // 18 hex = 24. The leading 05 appears in neither text.
  ShowMeasReply(rec, sh, 14, QByteArray::fromHex("050709030C18"), {});
  EXPECT_EQ(rec.Text("MaskEdit2"), "09:07");
  EXPECT_EQ(rec.Text("MaskEdit1"), "03.12.2024");
}

TEST(MeasReply, MeasuredValuesByUnitAndModel) {
  shell::ControlRecord rec(kControls);
  shell::State sh;
  QByteArray p(46, '\0');
  PutSingle(p, 1, 5.0f);
  PutSingle(p, 5, std::nanf(""));
  PutSingle(p, 9, 0.95f);
  PutSingle(p, 17, 12.3456f);
  PutSingle(p, 21, 7.f);
  PutSingle(p, 25, 3.6f);
  PutSingle(p, 41, 87.26f);
  // A 16-bit word after the last float, low byte first, so 0F 80 shows as 800F.
  p[44] = char(0x0F);
  p[45] = char(0x80);

  const MeasOutcome out = ShowMeasReply(rec, sh, 15, p, {});
  EXPECT_TRUE(out.replyDone);
  EXPECT_EQ(rec.Text("StaticText12"), "5.000");
  EXPECT_EQ(rec.Text("StaticText15"), "0.00");  // NaN shows 0
  EXPECT_EQ(rec.Text("StaticText17"), "0.9500");
  EXPECT_EQ(rec.Text("StaticText11"), "12.35");
  EXPECT_EQ(rec.Text("StaticText23"), "");      // standard flow only on the larger models
  EXPECT_EQ(rec.Text("StaticText13"), "3.600");
  EXPECT_EQ(rec.Text("StaticText10"), "87.3");
  EXPECT_EQ(rec.Text("StaticText14"), "800F");

  // The same bytes with the options on: 5.0 kgf/cm2 times 0.0980665 gives 0.4903 MPa.
  ShowMeasReply(rec, sh, 15, p, {.pressMPa = true, .jlr = true, .stdFlow = true});
  EXPECT_EQ(rec.Text("StaticText12"), "0.4903");
  EXPECT_EQ(rec.Text("StaticText11"), "12.346");
  EXPECT_EQ(rec.Text("StaticText23"), "7.00");

  // Code 16 takes its value from the start of the reply, yet fills the control that code 15 fills
  // from position 25.
  ShowMeasReply(rec, sh, 16, QByteArray::fromHex("0000803F") + QByteArray(28, '\0'), {});
  EXPECT_EQ(rec.Text("StaticText13"), "1.000");
}

TEST(MeasReply, IdentificationDropsTheLastThreeBytes) {
  shell::ControlRecord rec(kControls);
  shell::State sh;
  EXPECT_TRUE(ShowMeasReply(rec, sh, 12, "V47b xxxxxx Tavo 12\x01\x02\x03", {}).identReplyOk);
  EXPECT_EQ(rec.Text("StaticText2"), "V47b xxxxxx Tavo 12");
  // Three bytes leave nothing once the last three are dropped, and the empty text replaces the
  // earlier one.
  ShowMeasReply(rec, sh, 12, "abc", {});
  EXPECT_EQ(rec.Text("StaticText2"), "");
  EXPECT_FALSE(ShowMeasReply(rec, sh, 13, "abc", {}).identReplyOk);
}

TEST(MeasReply, IdentificationEndsAtANulByte) {
  shell::ControlRecord rec(kControls);
  shell::State sh;
  // The explicit length keeps the zero bytes in the array; dropping three of them still leaves
  // some behind the text.
  ShowMeasReply(rec, sh, 12, QByteArray("MESK-1.02  V46a\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 32), {});
  EXPECT_EQ(rec.Text("StaticText2"), "MESK-1.02  V46a");
}
