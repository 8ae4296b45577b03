/*
 * Follows JLR access on the classic link from the password to the repeated permission check.
 * Open() asks for the password, sends one request and, once granted, shows the tables and starts
 * Tm_kVers. The tests read the sent frames from wire, steer the simulator through dev.calibration
 * and count close requests from the record.
 */
#include "cal_fixture.h"

using namespace devices;

namespace {

// The access and the 31-second permission check on the classic link, against the classic
// simulator with the simulators' rule installed.
class ClassicAccess : public caltest::ClassicCal {
 protected:
  ClassicAccess() {
    // The handshake has to be in place before Open(), because the expected request code is
    // computed from it.
    ps.CalibHandshake = shell::Str2ToWord(dev.paramArea, 70 * 4);  // as the parameter read keeps it
    // Answers the password window on the spot with level 4 and counts how often it was asked for.
    ctx.Part<params::CorrectHooks>().ShowParolCr = [this] {
      ++passwordAsked;
      ps.CorAccessLevel = 4;
    };
    connect();
  }
  void connect() { QObject::connect(&jlr, &JlrRecord::CloseRequested, [this] { ++closed; }); }
  // Six bytes: a three-byte head, the two-byte code and a check byte over the first five.
  QByteArray AccessRequest() const {
    QByteArray b = caltest::Hex("800302") + shell::WordToStr2(sim::JlrCalCode(ps.CalibHandshake));
    return b + char(shell::CheckSumNot(b));
  }
  // A running Tm_kVers serves as the sign of a grant, so this does not fit the case where
  // permission comes from the parameters and no check runs.
  bool Granted() { return RunUntil([this] { return access.Tm_kVers.IsActive(); }); }
  int passwordAsked = 0, closed = 0;
};

TEST_F(ClassicAccess, GrantedAccessShowsTheTablesAndChecksEvery31Seconds) {
  InstallRule();
  access.Open();
  ASSERT_TRUE(Granted());
  EXPECT_EQ(passwordAsked, 1);
  ASSERT_EQ(wire.size(), 1);
  EXPECT_EQ(wire[0], AccessRequest());
  EXPECT_TRUE(dev.calibration.granted);
  EXPECT_TRUE(jlr.Visible(JlrRecord::pBaza));
  EXPECT_FALSE(jlr.Visible(JlrRecord::lWaitC));
  EXPECT_TRUE(jlr.Visible(JlrRecord::N2));
  EXPECT_EQ(jlr.chart.curves.size(), 1);
  const qint64 at = clock_->Elapsed();
  ASSERT_TRUE(RunUntil([this] { return dev.calibration.checkRequests == 1; }));
  EXPECT_EQ(clock_->Elapsed() - at, 31000);
  // The last byte is the complement of the sum: 40 + 04 + 04 is 48 hex, inverted B7.
  EXPECT_EQ(wire.last(), caltest::Hex("400404b7"));
  // Ends 66 s after the grant: the second check at 62 s is inside, a third at 93 s is not.
  RunFor(35000);
  EXPECT_EQ(dev.calibration.checkRequests, 2);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(ui.messages.isEmpty());
}

// Refusal, a withdrawn permission and a silent check close the window with their message.
TEST_F(ClassicAccess, RefusalWithdrawalAndSilenceCloseTheWindow) {
  const struct {
    bool refuse, withdraw, silent;
    const char* message;
  } kCases[] = {{true, false, false, "Допуск БРАК!!!"},
                {false, true, false, "Контроль флага допуск БРАК!!!"},
                {false, false, true, "Обмен БРАК!!!"}};
  InstallRule();
  for (const auto& c : kCases) {
    ui.messages.clear();
    closed = 0;
    // Clears the faults of the case before, so a refusal does not carry over into the next access.
    dev.calibration = {};
    dev.calibration.refuse = c.refuse;
    access.Open();
    ASSERT_TRUE(RunUntil([&] { return closed > 0 || access.Tm_kVers.IsActive(); }));
    // Set after the access has ended, so that these faults hit the periodic check and not the
    // request itself. The 60 s limit below leaves room for the 31 s period.
    dev.calibration.withdrawn = c.withdraw;
    dev.calibration.silent = c.silent;
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }, 60000)) << c.message;
    access.Close();
    EXPECT_EQ(ui.messages, QStringList{c.message});
    EXPECT_EQ(st.CalWaitJLR, 0);
    EXPECT_FALSE(access.Tm_kVers.IsActive());
  }
}

TEST_F(ClassicAccess, OneByteAnswerWaitsForTheSecond) {
  InstallRule();
  dev.calibration.oneByte = true;
  access.Open();
  ASSERT_TRUE(RunUntil([this] { return dev.calibration.accessRequests == 1; }));
  RunFor(5000);
  // Half an answer is neither a grant nor a refusal: after 5 s the sequence still stands at step
  // 3, and the late second byte completes it.
  EXPECT_EQ(access.AccessStep(), 3);
  EXPECT_FALSE(jlr.Visible(JlrRecord::pBaza));
  Deliver(QByteArray(1, char(0xFF)));
  ASSERT_TRUE(Granted());
  EXPECT_TRUE(jlr.Visible(JlrRecord::pBaza));
}

// With the permission of the last parameter read nothing is sent and nothing is checked.
TEST_F(ClassicAccess, PermissionFromTheParametersSendsNothing) {
  ps.CalPermitJLR = 1;
  access.Open();
  // Longer than the 31 s period, so a check started by mistake would show up in wire.
  RunFor(40000);
  EXPECT_TRUE(wire.isEmpty());
  EXPECT_EQ(passwordAsked, 0);
  EXPECT_TRUE(jlr.Visible(JlrRecord::pBaza));
  EXPECT_FALSE(access.Tm_kVers.IsActive());
}

// InstallRule() is left out on purpose here. The missing rule is noticed before the password is
// asked, so the user gets one message in the chosen language and one close request per attempt.
TEST_F(ClassicAccess, WithoutARuleNothingIsSent) {
  const char* const kTexts[] = {"Калібрування цього приладу не підтримується", "Калибровка этого прибора не поддерживается",
                                "Calibration of this device is not supported"};
  for (int lang = 1; lang <= 3; ++lang) {
    ui.messages.clear();
    ctx.shell.LangUI = lang;
    access.Open();
    RunFor(5000);
    EXPECT_EQ(ui.messages, QStringList{kTexts[lang - 1]});
    access.Close();
  }
  EXPECT_EQ(closed, 3);
  EXPECT_TRUE(wire.isEmpty());
  EXPECT_EQ(passwordAsked, 0);
}

}  // namespace
