// Rules that cross subsystems, checked with the program's own registration of its core
// subsystems (the one main() runs): the parameters' access levels and the PLH captions of the
// reports' registration, the single-parameter Modbus write and the code tables' encoders.
#include <gtest/gtest.h>

#include "app/core_registration.h"
#include "archives/paged/rs_newc_record.h"
#include "link/serial_facade.h"
#include "params/access_levels.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "params/reg_map.h"
#include "platform/in_process_serial.h"
#include "support/temp_home.h"

namespace {

using N = archives::RsNewCRecord;

class RegisteredRules : public ::testing::Test {
 protected:
  void SetUp() override {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) { sent += b; });
    ctx().Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    app::RegisterCoreSubsystems(ctx());
  }
  shell::AppContext& ctx() { return home.ctx(); }

  // The entry id of the first register row of a value type.
  static int IdOfType(int type) {
    for (int id = 0; id < 256; ++id) {
      const int row = params::RegMapRowOfId(id);
      if (row != 0 && params::RegMapCell(row, params::kRegType) == type) return id;
    }
    return -1;
  }

  testsupport::TempHome home;
  QByteArray sent;  // every byte the program wrote to the port
};

// The exchange window's captions turn to the PLH ones with the access level only in edition 3.
TEST_F(RegisteredRules, OnlyEditionThreeTakesThePlhCaptionsWithTheAccessLevel) {
  struct Case {
    quint8 edition;
    bool plh;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{3, true}}) {
    testsupport::TempHome fresh;
    shell::AppContext& ctx = fresh.ctx();
    app::RegisterCoreSubsystems(ctx);
    ctx.shell.ProgEdition = c.edition;
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    const QString look = ctx.Part<N>().Caption(N::CheckBox_Look), view = ctx.Part<N>().Caption(N::lViewCor);
    params::ApplyAccessLevel(ctx, 1);
    SCOPED_TRACE(int(c.edition));
    if (c.plh) {
      EXPECT_EQ(ctx.Part<N>().Caption(N::CheckBox_Look), QStringLiteral(u"поиск ПЛХ"));
      EXPECT_EQ(ctx.Part<N>().Caption(N::lViewCor), QStringLiteral(u"Опрашиваемые ПЛХ"));
    } else {
      EXPECT_EQ(ctx.Part<N>().Caption(N::CheckBox_Look), look);
      EXPECT_EQ(ctx.Part<N>().Caption(N::lViewCor), view);
      EXPECT_FALSE(look.contains(QStringLiteral(u"ПЛХ"))) << look.toStdString();
    }
  }
}

// A text the encoder of its row does not know is refused before anything is sent: no window,
// no frame, the program's error box. A known text goes out with its code.
TEST_F(RegisteredRules, TheSingleModbusWriteRefusesATextItsEncoderDoesNotKnow) {
  ctx().shell.ProgEdition = 3;
  ctx().shell.LangUI = 2;
  ctx().Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), QStringLiteral("4711"));
  int windows = 0;
  ctx().Part<params::ModbusHooks>().ShowWrRdSpP = [&windows] { ++windows; };
  ASSERT_TRUE(devlink::OpenPortCor(ctx(), true));
  const struct {
    int type;
    const char* unknown;
    const char* known;
    char code;
  } rows[] = {{params::kRvPulseOut, "Indukt", "Itron  Cyble", 3}, {params::kRvConsumerCat, "комбут", "комбыт", 2}};
  for (const auto& r : rows) {
    const int id = IdOfType(r.type);
    ASSERT_GE(id, 0) << "no register row of type " << r.type;
    const QString caption = params::RegMapCaption(params::RegMapRowOfId(id));
    SCOPED_TRACE(caption.toStdString());
    home.ui().messages.clear();
    windows = 0;
    sent.clear();
    params::WriteOneParameter(ctx(), id, QString::fromUtf8(r.unknown));
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Ошибка значения переменной : ") + caption});
    EXPECT_FALSE(params::BuildParamWriteRequest(ctx(), id, QString::fromUtf8(r.unknown)));
    EXPECT_TRUE(sent.isEmpty()) << sent.toHex().toStdString();

    home.ui().messages.clear();
    params::WriteOneParameter(ctx(), id, QString::fromUtf8(r.known));
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("|").toStdString();
    EXPECT_TRUE(params::BuildParamWriteRequest(ctx(), id, QString::fromUtf8(r.known)));
    // address, 0x10, start, count, byte count, the corrector number, the field, CRC
    ASSERT_GE(sent.size(), 7 + 4 + 4 + 2) << sent.toHex().toStdString();
    EXPECT_EQ(sent.mid(11, 4), QByteArray(1, r.code) + QByteArray(3, '\0')) << sent.toHex().toStdString();
  }
}

}  // namespace
