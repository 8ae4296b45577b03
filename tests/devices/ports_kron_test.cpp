/*
 * Drives the flow-computer window, its port page and the tool bar against a simulated device, and
 * checks both what the windows show and the bytes they send. The port tests first run the device
 * check, which opens the flow-computer window, and then open the port page, since that page is
 * read and written after the check. Faults are set on the simulated device just before the step
 * that should meet them. Replies arrive asynchronously, so a test waits on a condition before it
 * looks at fields, requests or messages, and the message list accumulates until it is cleared.
 */
#include "archives/paged/exchange_window_hooks.h"
#include "devices/uvor/kron_cfg.h"
#include "devices/uvor/port_page.h"
#include "devices/uvor/uvor_caps.h"
#include "link/secret_mask.h"
#include "shell/poll_flags.h"
#include "shell/hooks.h"
#include "uvor_windows_fixture.h"

namespace {

using devices::KronTRecord;
using devices::SetRSRecord;
using uvortest::UvorWindowsFixture;

// The language is fixed at index 2, so expected messages are compared with the same table row the
// program takes its text from, not with a copied string.
QString Ru(const shell::Lang3Table& t, int row) { return t.Text(row, 2); }

class UvorKron : public UvorWindowsFixture {
 public:
  UvorKron() {
    dev.identText = "uVoU-52.13";
    dev.type = 52;
  }
  // TB_Kron: the engine's check passes and hides; the flow-computer window then reads page 192.
  void OpenKron() {
    // A fatal assertion in a helper returns from the helper alone; the calling test goes on, so a
    // failure here can be followed by others.
    RunMode(devices::kModeKronCheck);
    ASSERT_TRUE(engine().IsHidden()) << messages().join("; ").toStdString();
    ASSERT_TRUE(RunUntil([this] { return kron().Record().Visible(KronTRecord::pBaza); }));
  }
  // The result of the wait is not asserted, so the callers' own checks on the fields must show
  // whether the page arrived.
  void OpenPorts() {
    ports().Open();
    RunUntil([this] { return !wait().IsOpen() && ports().Record().Visible(SetRSRecord::pBaza); });
  }
  SetRSRecord& portRec() { return ports().Record(); }
};

TEST_F(UvorKron, ThePortPageShowsOnlyPairsThatCheck) {
  OpenKron();
  struct Case {
    const char* name;
    QByteArray bytes;  // page offsets 7-14
    int cor, sea;
    bool corOn, seaOn;
  };
  // Each value is followed by its bitwise complement: index and on/off flag for the first port,
  // then for the second. In the first case 03 FC, 01 FE, 07 F8 and 00 FF all match, giving 3 on
  // and 7 off. In the second, 05 00 and 01 00 do not match, so the index 5 is not shown and the
  // box is unticked, while 05 FA and 01 FE still count.
  const Case cases[] = {{"both pairs right", QByteArray::fromHex("03FC01FE07F800FF"), 3, 7, true, false},
                        {"complements broken", QByteArray::fromHex("0500010005FA01FE"), 3, 5, false, true}};
  for (const Case& c : cases) {
    QByteArray page(526, '\0');
    page.replace(7, 8, c.bytes);
    dev.pages.insert(5, sim::UvorDevice::SealPage(page));
    OpenPorts();
    EXPECT_EQ(portRec().ItemIndex(SetRSRecord::cbRS_Cor), c.cor) << c.name;
    EXPECT_EQ(portRec().ItemIndex(SetRSRecord::cbRS_SeA), c.sea) << c.name;
    EXPECT_EQ(portRec().Checked(SetRSRecord::chRS_Cor), c.corOn) << c.name;
    EXPECT_EQ(portRec().Checked(SetRSRecord::chRS_SeA), c.seaOn) << c.name;
    EXPECT_TRUE(portRec().Enabled(SetRSRecord::N2)) << c.name;
    ports().Close();
  }
  // The last case leaves index 5 selected, so this ties index 5 to the speed 38400.
  EXPECT_EQ(portRec().ItemText(SetRSRecord::cbRS_SeA), QStringLiteral("38400"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

// Only the second port is changed; the leading 03 01 of the payload is what the page read from the
// device supplied. The request carries plain values without complements, 03 01 04 01, followed by
// two CRC bytes.
TEST_F(UvorKron, WritingThePortsSendsTheChosenPairWithItsCrc) {
  OpenKron();
  OpenPorts();
  portRec().SetChecked(SetRSRecord::chRS_SeA, true);
  portRec().SetItemIndex(SetRSRecord::cbRS_SeA, 4);
  ports().Write();
  ASSERT_TRUE(RunUntil([this] { return RequestCodes().last() == 193 && !wait().IsOpen() && !ports().tWrRS.IsActive(); }));
  EXPECT_EQ(Requests().last().mid(32, 6), QByteArray::fromHex("0301040192A0"));
  EXPECT_EQ(devices::BuildPortCfg(3, true, 4, true), QByteArray::fromHex("0301040192A0"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(UvorKron, ADamagedOrMissingPageWritesNothing) {
  OpenKron();
  QByteArray damaged = dev.pages.value(5);
  // Byte 526 is the first one after the 526-byte page body, so the data stay intact and just the
  // seal stops matching.
  damaged[526] = char(~damaged[526]);
  dev.pages.insert(5, damaged);
  // A non-zero index is set beforehand so that the 0 expected below proves a reset, not an
  // untouched field.
  portRec().SetItemIndex(SetRSRecord::cbRS_Cor, 3);
  OpenPorts();
  EXPECT_EQ(portRec().ItemIndex(SetRSRecord::cbRS_Cor), 0);
  EXPECT_EQ(portRec().ItemIndex(SetRSRecord::cbRS_SeA), 0);
  EXPECT_FALSE(portRec().Enabled(SetRSRecord::N2));
  ASSERT_EQ(messages().size(), 1);
  const int sent = int(Requests().size());
  ports().Write();
  EXPECT_EQ(Requests().size(), sent) << "\"Запись\" stays off";
  ports().Close();

  messages().clear();
  dev.faults.silent = true;
  // Opened directly because OpenPorts waits for the page to be shown, whereas here the wait has to
  // end on the message.
  ports().Open();
  ASSERT_TRUE(RunUntil([this] { return !messages().isEmpty(); }));
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabKronT, 7)}) << "the wait window closes with its message";
  EXPECT_FALSE(wait().IsOpen());
  EXPECT_TRUE(portRec().Visible(SetRSRecord::lContrVers));
  EXPECT_FALSE(portRec().Enabled(SetRSRecord::N2));
}

// The device is silent from the write on, so the 3 that replaces the chosen 6 has to come from the
// values read earlier.
TEST_F(UvorKron, AFailedPortWriteShowsTheDeviceValuesAgain) {
  OpenKron();
  OpenPorts();
  portRec().SetItemIndex(SetRSRecord::cbRS_Cor, 6);
  dev.faults.silent = true;
  ports().Write();
  ASSERT_TRUE(RunUntil([this] { return !messages().isEmpty(); }));
  EXPECT_EQ(portRec().ItemIndex(SetRSRecord::cbRS_Cor), 3) << "the value the device holds";
}

TEST_F(UvorKron, TheSettingsAreReadAndWrittenWithTheirFields) {
  OpenKron();
  auto& rec = kron().Record();
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 155, 204}));
  EXPECT_EQ(rec.Text(KronTRecord::seArdWQP), QStringLiteral("1"));
  EXPECT_EQ(rec.Text(KronTRecord::leCodeIdentif), QStringLiteral("01  "));
  rec.SetText(KronTRecord::seArdWQP, QStringLiteral("254"));
  rec.SetText(KronTRecord::leCodeIdentif, QStringLiteral("7"));
  rec.SetText(KronTRecord::lePassWord, QStringLiteral("abc"));
  kron().Write();
  ASSERT_TRUE(RunUntil([this] { return !messages().isEmpty(); }));
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabKronT, 10)});
  const QByteArray request = Requests().last();
  EXPECT_EQ(quint8(request[31]), 175);
  // The 34 bytes left out are the 32 before the payload and the 2 CRC bytes after it. The payload
  // is the address 254 as FE, the code padded to 4 and the password padded to 12, 17 bytes in all.
  // The literal is split because the 7 would otherwise be read as part of the hex escape.
  EXPECT_EQ(request.mid(32, request.size() - 34), QByteArray("\xFE" "7   abc         ", 17));
  QString masked;
  devlink::AppendMaskedHex(masked, request, devlink::PasswordValueSpan(request, {}));
  // A byte takes three characters in the dump, and the password starts at byte 32 + 1 + 4 = 37.
  // The padding is starred too, so the length of "abc" does not show.
  EXPECT_EQ(masked.mid(3 * 37, 3 * 12), QString("** ").repeated(12)) << "the debugger shows the password as stars";
  EXPECT_FALSE(masked.contains(QStringLiteral("61 62 63")));
}

TEST(UvorSecrets, ThePasswordOfPage192IsMaskedInReplies) {
  QByteArray page(526, '\0');
  page.replace(7, 12, "secret-word!");
  // The page number follows the 32-byte head, low byte first, and the page starts at 34; the
  // password at page offset 7 therefore lies at 41. Both calls below carry the same page content,
  // so the number alone decides the masking.
  const auto reply = [&page](quint16 number) {
    QByteArray f(32, '\0');
    f[0] = char(0x96);
    f.replace(1, 3, "QZM");
    f[31] = char(204);
    return f + char(number & 0xFF) + char(number >> 8) + sim::UvorDevice::SealPage(page);
  };
  const devlink::SecretSpan kron = devlink::PasswordValueSpan(reply(192), {});
  EXPECT_EQ(kron.pos, 41);
  EXPECT_EQ(kron.len, 12);
  EXPECT_EQ(devlink::PasswordValueSpan(reply(5), {}).len, 0) << "other pages are shown as they are";
}

TEST_F(UvorKron, TheFlowComputerPayloadAndItsDefaultCode) {
  struct Case {
    quint8 address;
    QString code, password, fallback;
    QByteArray payload;
  };
  // Short fields are padded with spaces and an empty code takes the fallback. Long ones are not
  // cut: 1 + 5 + 13 gives 19 bytes instead of 17.
  const Case cases[] = {
      {1, "A", "abc", "", QByteArray("\x01" "A   abc         ", 17)},
      {2, "", "", "12  ", QByteArray("\x02" "12              ", 17)},
      {3, "ABCDE", "0123456789ABC", "", QByteArray("\x03" "ABCDE0123456789ABC", 19)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(devices::BuildKronCfg(c.address, c.code, c.password, c.fallback), c.payload) << c.code.toStdString();
}

TEST_F(UvorKron, AnEmptyCodeWithoutADefaultIsRefused) {
  OpenKron();
  kron().Record().SetText(KronTRecord::leCodeIdentif, QString());
  const int sent = int(Requests().size());
  kron().Write();
  EXPECT_EQ(Requests().size(), sent);
  ASSERT_EQ(messages().size(), 1);
  // The file appears while the window is already open, so the default code has to be looked up at
  // the time of the write.
  home.Write(QStringLiteral("Current/KronCode.000"), "12  \r\n");
  kron().Write();
  ASSERT_TRUE(RunUntil([this] { return messages().size() == 2; }));
  EXPECT_EQ(Requests().last().mid(33, 4), QByteArray("12  "));
}

TEST_F(UvorKron, OtherDeviceTypesKeepTheFieldsAndFailedWritesAreWatched) {
  dev.type = 3;
  // Set before the window opens, so that reading the page on a type 3 device would show if it
  // overwrote the field.
  kron().Record().SetText(KronTRecord::leCodeIdentif, QStringLiteral("keep"));
  OpenKron();
  EXPECT_EQ(kron().Record().Text(KronTRecord::leCodeIdentif), QStringLiteral("keep"));
  int closed = 0;
  QObject::connect(&kron(), &devices::KronTForm::CloseRequested, [&] { ++closed; });
  dev.faults.silent = true;
  kron().Write();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabKronT, 9)});
}

TEST_F(UvorKron, OnlyFlowComputerModelsPassTheCheck) {
  struct Case {
    const char* ident;
    bool pass;
  };
  // The refused ones differ from a passing identifier in the model number, in the first letter, or
  // by one missing character.
  const Case cases[] = {{"uVoU-52.13", true}, {"uVoU-05.01", true}, {"uVoU-01.62", false}, {"xVoU-52.13", false}, {"uVoU-52.1", false}};
  for (const Case& c : cases) {
    qzm().RxDataQZM = c.ident;
    EXPECT_EQ(devices::CheckKronIdent(qzm()), c.pass) << c.ident;
  }
  dev.identText = "uVoU-01.62";
  RunMode(devices::kModeKronCheck);
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabKronT, 8)});
  EXPECT_EQ(qzm().KronOpen, 0);
}

TEST_F(UvorKron, TheToolBarGatesItsModemButtonsAndWarnsWhileConnected) {
  int modemWindows = 0;
  ctx.Part<archives::ExchWindowHooks>().ShowModemForm = [&] { ++modemWindows; };
  for (bool modem : {false, true}) {
    settings().SetChecked(SR::cbModem_MB, modem);
    toolbar().Open();
    // The start-up timer is fired by hand, so the button states can be checked without waiting for
    // it.
    toolbar().tInit.Fire();
    for (auto id : {devices::UvorToolbarRecord::TB_CallUp, devices::UvorToolbarRecord::TB_ClosePhone,
                    devices::UvorToolbarRecord::TB_EditPhone})
      EXPECT_EQ(toolbar().Record().Enabled(id), modem) << modem;
  }
  // The loop ended with the modem setting on, so the button is enabled and the click is stopped by
  // the connection flag alone.
  ctx.Part<polling::PollFlags>().ModemOnLine = 1;
  toolbar().Click(devices::UvorToolbarRecord::TB_CallUp);
  EXPECT_EQ(messages(), QStringList{Ru(devices::CapTabUVOR, 0)});
  EXPECT_EQ(modemWindows, 0);
  ctx.Part<polling::PollFlags>().ModemOnLine = 0;
  toolbar().Click(devices::UvorToolbarRecord::TB_CallUp);
  EXPECT_EQ(modemWindows, 1);
  int ended = 0;
  // The hook is replaced by a counter, so closing the tool bar can be observed without ending the
  // test run.
  ctx.Part<shell::Hooks>().CloseMainWindow = [&] { ++ended; };
  toolbar().Close();
  EXPECT_EQ(ended, 1) << "closing the tool bar ends the program";
}

TEST_F(UvorKron, TheToolBarOpensTheFlowComputerWindowAfterTheCheck) {
  toolbar().Open();
  toolbar().tInit.Fire();
  toolbar().Click(devices::UvorToolbarRecord::TB_Kron);
  ASSERT_TRUE(RunUntil([this] { return qzm().KronOpen && kron().Record().Visible(KronTRecord::pBaza); }));
  // The same request sequence as when the check is started directly: the button adds no traffic of
  // its own.
  EXPECT_EQ(RequestCodes(), QList<int>({200, 155, 155, 204}));
  kron().Close();
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(qzm().KronOpen, 0);
}

}  // namespace
