/*
 * Checks texts and speeds that can be decided without opening a port: the explanation of a failed
 * open, the reading of a speed entry, and the rates each kind of serial component accepts.
 */
#include <gtest/gtest.h>

#include "link/serial_facade.h"
#include "platform/open_failure_text.h"
#include "platform/qt_serial_component.h"

TEST(OpenFailureText, NamesTheRemedy) {
  // On common Linux systems membership of the dialout group grants access to serial ports, so the
  // text must name it in both languages.
  EXPECT_TRUE(platform::OpenFailureText(platform::OpenFailure::NoAccess, "COM1", 2).contains("dialout"));
  EXPECT_TRUE(platform::OpenFailureText(platform::OpenFailure::NoAccess, "COM1", 3).contains("dialout"));
  EXPECT_EQ(platform::OpenFailureText(platform::OpenFailure::NotFound, "COM5", 3), QStringLiteral("Port COM5 not found"));
  EXPECT_TRUE(platform::OpenFailureText(platform::OpenFailure::None, "COM5", 2).isEmpty());
}

TEST(SerialSpeeds, TextsByComponent) {
  struct Case {
    const char* text;
    bool custom;
    qint32 rate;
  };
  // The flag admits the higher speeds: "230Кбод" gives 230 × 1000 with it and falls back to 9600
  // without it. Unknown and empty texts give 9600 too.
  const Case cases[] = {
      {"1200", false, 1200}, {"115200", true, 115200}, {"230Кбод", false, 9600}, {"230Кбод", true, 230000},
      {"460Кбод", true, 460000}, {"921Кбод", true, 921000}, {"14400", true, 9600}, {"", false, 9600},
  };
  for (const auto& c : cases) EXPECT_EQ(devlink::SpeedFromText(QString::fromUtf8(c.text), c.custom), c.rate) << c.text;

  EXPECT_EQ(devlink::SpeedListNewP(true).size(), 5);
  EXPECT_EQ(devlink::SpeedListNewP(false).last(), QStringLiteral("921Кбод"));

  platform::QtSerialComponent standard(platform::SerialRole::Standard, "/tmp/");
  platform::QtSerialComponent extended(platform::SerialRole::Extended, "/tmp/");
  EXPECT_FALSE(standard.SetBaudRate(230000));
  // A refused rate must not be kept; the component still reports 9600.
  EXPECT_EQ(standard.BaudRate(), 9600);
  EXPECT_TRUE(extended.SetBaudRate(921000));
  EXPECT_EQ(extended.BaudRate(), 921000);
}
