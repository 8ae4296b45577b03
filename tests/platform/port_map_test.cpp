/*
 * Checks how a COM name or number becomes a device path, how the outcome of opening that device is
 * put into words, and the parallel port and database engine checks. The port tests put symbolic
 * links into the Ports folder of a temporary program folder, pointing either at a live
 * pseudo-terminal or at a path that does not exist.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/database_engine.h"
#include "platform/open_failure_text.h"
#include "platform/parallel_port.h"
#include "platform/port_map.h"
#include "support/pseudo_terminal.h"
#include "support/temp_home.h"

namespace {

using testsupport::Pty;

TEST(PortMap, LinkInTheProgramFolderElseTheSerialDevice) {
  testsupport::TempHome home;
  const QString dir = home.ctx().Paths().DirProg();
  QDir().mkpath(dir + "Ports");
  // A symbolic link may point at nothing. COM3 must still map to the link itself, not to its
  // target or to /dev/ttyS2, because the mapping does not ask whether the device opens.
  ASSERT_TRUE(QFile::link("/nowhere/tty", dir + "Ports/COM3"));
  struct Case { const char* name; QString device; };
  // Without a link the device number is one less than the port number, so COM12 gives /dev/ttyS11.
  // The whole name has to match, in upper case and with a number from 1 up; "COM0", "com1", "COM"
  // and "COM1 " with its trailing space give an empty path.
  const Case cases[] = {
      {"COM1", "/dev/ttyS0"}, {"COM12", "/dev/ttyS11"}, {"COM3", dir + "Ports/COM3"},
      {"COM0", ""},           {"com1", ""},             {"COM", ""}, {"LPT1", ""}, {"COM1 ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PortDevicePath(dir, c.name), c.device) << c.name;
  // This call passes the port number instead of the name and a folder without its final separator.
  // Port 2 has no link here, so it becomes /dev/ttyS1.
  EXPECT_EQ(platform::PortDevicePath(dir.chopped(1), 2), "/dev/ttyS1");
}

TEST(PortMap, PortExistsWhenItsDeviceOpens) {
  testsupport::TempHome home;
  const QString dir = home.ctx().Paths().DirProg();
  Pty pty;
  ASSERT_FALSE(pty.name().isEmpty());
  QDir().mkpath(dir + "Ports");
  ASSERT_TRUE(QFile::link(pty.name(), dir + "Ports/COM7"));
  ASSERT_TRUE(QFile::link("/nowhere/tty", dir + "Ports/COM8"));
  EXPECT_TRUE(platform::PortExists(dir, "COM7")) << "the other side of the pair holds it open";
  EXPECT_FALSE(platform::PortExists(dir, "COM8")) << "a link to nothing";
  EXPECT_FALSE(platform::PortExists(dir, "COM"));
}

// A port that cannot be used is named by its device (a link with its target) and the
// system's own reason; lack of rights names the dialout group.
TEST(PortMap, ProbeNamesTheDeviceAndTheSystemsReason) {
  testsupport::TempHome home;
  const QString dir = home.ctx().Paths().DirProg();
  Pty pty;
  QDir().mkpath(dir + "Ports");
  ASSERT_TRUE(QFile::link(pty.name(), dir + "Ports/COM7"));
  ASSERT_TRUE(QFile::link("/nowhere/tty", dir + "Ports/COM8"));

  const platform::PortProbe missing = platform::ProbePort(dir, "COM8");
  EXPECT_EQ(missing.device, dir + "Ports/COM8 -> /nowhere/tty");
  EXPECT_EQ(missing.failure, platform::OpenFailure::NotFound);
  EXPECT_EQ(missing.reason, QStringLiteral("No such file or directory"));
  EXPECT_EQ(platform::PortProbeText(missing, "COM8", 3), missing.device + ": No such file or directory");

  const platform::PortProbe present = platform::ProbePort(dir, "COM7");
  EXPECT_EQ(present.failure, platform::OpenFailure::None);
  EXPECT_EQ(platform::PortProbeText(present, "COM7", 2), dir + "Ports/COM7 -> " + pty.name());
  EXPECT_EQ(platform::PortDeviceText(dir, "COM2"), "/dev/ttyS1");

  // Filled in by hand, so the check does not depend on the rights of the user who runs the test.
  const platform::PortProbe denied{"/dev/ttyS1", platform::OpenFailure::NoAccess, "Permission denied"};
  const QStringList lines = platform::PortProbeText(denied, "COM2", 2).split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "/dev/ttyS1: Permission denied");
  EXPECT_TRUE(lines[1].contains("dialout"));
  // An empty device path means that the name could not be mapped, so the text speaks of the name
  // and not of a system error.
  EXPECT_EQ(platform::PortProbeText({"", platform::OpenFailure::NotFound, ""}, "LPT1", 2),
            QStringLiteral("\"LPT1\" не имя порта COMn"));
}

TEST(ParallelPort, DeviceByNumber) {
  EXPECT_EQ(platform::ParPortDevicePath(0), "/dev/parport0");
  EXPECT_EQ(platform::ParPortDevicePath(2), "/dev/parport2");
  // The machine may or may not have this device, so the expected value is taken from the file
  // system at run time.
  EXPECT_EQ(platform::ParPortExists(0), QFileInfo::exists("/dev/parport0"));
}

TEST(DatabaseEngine, SqliteDriverIsTheEngine) {
  testsupport::TempHome home;
  EXPECT_TRUE(platform::BDEInstalled(home.ctx()));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

}  // namespace
