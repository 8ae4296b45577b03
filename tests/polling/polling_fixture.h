#pragma once
#include <QDateTime>
#include <gtest/gtest.h>

#include "polling/charg_record.h"
#include "shell/poll_flags.h"
#include "polling/poll_log.h"
#include "shell/app_context.h"
#include "shell/clock.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace pollingtest {

// A console device item: model to 11, " №", serial to 5, two blanks, owner to 32, then the
// identifier right-aligned in the last 10 characters.
inline QString DeviceItem(const QString& model, const QString& serial, const QString& owner, const QString& id) {
  return model.leftJustified(11) + QStringLiteral(" №") + serial.leftJustified(5) + QStringLiteral("  ") +
         owner.leftJustified(32) + id.rightJustified(10);
}

// Three registered correctors as the console lists them.
inline const QString kDeviceA = DeviceItem(QStringLiteral("ТАВО-1.01"), QStringLiteral("00123"), QStringLiteral("Облгаз"), QStringLiteral("t000123"));
inline const QString kDeviceB = DeviceItem(QStringLiteral("ТАВО-2.01"), QStringLiteral("04711"), QStringLiteral("Теплосеть"), QStringLiteral("t004711"));
inline const QString kDeviceC = DeviceItem(QStringLiteral("МЕСК-1.01"), QStringLiteral("00815"), QStringLiteral("Завод"), QStringLiteral("m000815"));

// Lines as a code page 1251 file with CR LF.
inline QByteArray Cp1251Lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += shell::ToCp1251(l) + "\r\n";
  return bytes;
}

// A fresh program folder and context on a set clock, with the console's logs as poll log.
class PollingHome {
 public:
  PollingHome() {
    auto c = std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    clock = c.get();
    ctx().SetClock(std::move(c));
    polling::RegisterPollLog(ctx());
  }
  shell::AppContext& ctx() { return home.ctx(); }
  polling::ChargRecord& charg() { return ctx().Part<polling::ChargRecord>(); }
  polling::PollFlags& poll() { return ctx().Part<polling::PollFlags>(); }
  void SetNow(QTime t, QDate d = QDate(2024, 3, 5)) { clock->Set(QDateTime(d, t)); }
  void WriteLines(const QString& relative, const QStringList& lines) { home.Write(relative, Cp1251Lines(lines)); }
  QStringList Lines(const QString& relative) const {
    return shell::FromCp1251(home.Read(relative)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  testsupport::TempHome home;
  shell::FixedClock* clock = nullptr;
};

class PollingTest : public ::testing::Test, public PollingHome {};

}  // namespace pollingtest
