/*
 * Two windows are opened for real and judged by what a user or a screen reader would get from
 * them. The engine window runs on the fixture's virtual time against a silent device, so it stays
 * put while its texts and keys are tried. The exchange window needs the paged line and its file
 * hooks registered first, and then fills itself in real time. Child widgets are found by object
 * name, so renaming one breaks these tests.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "archives/paged/page_file_hooks.h"
#include "archives/paged/paged_register.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/paged/ui/rs_newc_window.h"
#include "devices/uvor/ui/set_qzm_window.h"
#include "devices/uvor/uvor_caps.h"
#include "shell/device_caps.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "uvor_fixture.h"

namespace {

using uvortest::UvorFixture;

class UvorWindows : public UvorFixture {};

TEST_F(UvorWindows, TheEngineWindowShowsItsModeAndClosesOnF10) {
  // Without a reply the dialogue cannot finish, so the window is still open when the keys are
  // tried.
  dev.faults.silent = true;
  QPointer<devices::TfSetQZM> w = new devices::TfSetQZM(ctx, devices::kModeTelemetry);
  w->show();
  // Virtual time stops at the first request, by which point the bar has moved off zero.
  time.Run([this] { return Requests().size() == 1; });
  EXPECT_EQ(w->windowTitle(), devices::CapTabQZM.Text(14, 2));
  auto* reg = w->findChild<QLabel*>(QStringLiteral("lReg"));
  auto* keys = w->findChild<QLabel*>(QStringLiteral("Label2"));
  auto* bar = w->findChild<QProgressBar*>(QStringLiteral("BarP_StepSetQZM"));
  ASSERT_TRUE(reg && keys && bar);
  EXPECT_EQ(reg->text(), QStringLiteral("запрос телеметрии модема"));
  EXPECT_EQ(keys->text(), devices::CapTabQZM.Text(0, 2));
  EXPECT_GT(bar->value(), 0) << "one step a tick";
  EXPECT_EQ(ScreenReaderText(bar, QAccessible::Name), reg->text());
  // Pending layout and paint events are handled first, so the picture shows the finished window.
  QApplication::processEvents();
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_engine_window")));
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible()) << "only F10 and Space stop the dialogue";
  QTest::keyClick(w, Qt::Key_F10);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(engine().IsOpen());
  delete w;
}

TEST_F(UvorWindows, TheExchangeWindowShowsItsTableCaptions) {
  archives::RegisterPagedLine(ctx);
  archives::BindPageFileHooks(ctx);
  // The language has to be set before the window is built; the captions expected below come from
  // column 3 of the message table.
  ctx.shell.LangUI = 3;
  using R = archives::RsNewCRecord;
  auto& rec = ctx.Part<R>();
  QPointer<archives::TfRS_NewC> w = new archives::TfRS_NewC(ctx);
  w->resize(1180, 660);
  w->show();
  // This waits on the real event loop for up to 5 seconds, because the captions are checked only
  // once the record reports itself ready.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rec.RS_NewCReady == 1; }, 5000));
  const auto msg = [](int row) { return shell::MsgTab3.Text(row, 3); };
  auto* enter = w->findChild<QGroupBox*>(QStringLiteral("gbSetPass"));
  auto* change = w->findChild<QGroupBox*>(QStringLiteral("gbChPass"));
  ASSERT_TRUE(enter && change);
  EXPECT_EQ(enter->title(), msg(20));
  EXPECT_EQ(change->title(), msg(21));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), msg(18));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lViewCor"))->text(), msg(19));
  EXPECT_EQ(ScreenReaderText(w->findChild<QWidget*>(QStringLiteral("lbCorrDRN")), QAccessible::Name), msg(19))
      << "the list is named after its relabelled caption";
  EXPECT_EQ(w->findChild<QGroupBox*>(QStringLiteral("pSelectArc"))->title(), msg(17));
  auto* verifier = w->findChild<QLineEdit*>(QStringLiteral("leChPass_Met"));
  ASSERT_NE(verifier, nullptr);
  EXPECT_EQ(ScreenReaderText(verifier, QAccessible::Name), msg(39));
  auto* stop = w->findChild<QToolButton*>(QStringLiteral("TB_StopMod"));
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->toolTip(), QStringLiteral("temporary modem stop\nfor 33 sec"));
  auto* save = w->findChild<QWidget*>(QStringLiteral("saveBreak"));
  EXPECT_EQ(save->accessibleName(), msg(43));
  QApplication::processEvents();
  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.size(), w->size());
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("exchange_window_english")));
  w->close();
  delete w;
}

}  // namespace
