#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/serial_facade.h"
#include "platform/port_map.h"
#include "platform/port_probe.h"
#include "platform/qt_serial_component.h"

TEST(PortMap, ComPortsGoThroughThePortsLinkElseTtyS) {
  QTemporaryDir dir;
  const QString prog = dir.path() + "/";
  QDir(prog).mkpath("Ports");
  ASSERT_TRUE(QFile::link("/dev/null", prog + "Ports/COM3"));
  EXPECT_EQ(platform::PortDevicePath(prog, 3), QDir(prog).filePath("Ports/COM3"));
  EXPECT_EQ(platform::PortDevicePath(prog, 1), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(platform::PortDeviceForName(prog, "COM12"), QStringLiteral("/dev/ttyS11"));
  EXPECT_EQ(platform::PortDeviceForName(prog, "/dev/pts/4"), QStringLiteral("/dev/pts/4"));
  EXPECT_EQ(platform::ComPortNumber("COMx"), 0);
  EXPECT_TRUE(platform::PortExists(prog, "COM3"));
  // A dangling link is no port.
  ASSERT_TRUE(QFile::link(prog + "gone", prog + "Ports/COM4"));
  EXPECT_FALSE(platform::PortExists(prog, "COM4"));
  const QStringList listed = platform::ExistingPorts(prog, 4);
  EXPECT_TRUE(listed.contains("COM3"));
  EXPECT_FALSE(listed.contains("COM4"));
}

TEST(PortProbe, OpenFailureTextsNameTheRemedy) {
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
  EXPECT_EQ(standard.BaudRate(), 9600);
  EXPECT_TRUE(extended.SetBaudRate(921000));
  EXPECT_EQ(extended.BaudRate(), 921000);
}
