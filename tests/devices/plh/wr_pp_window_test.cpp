#include <gtest/gtest.h>

#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "devices/plh/plh_state.h"
#include "devices/plh/plh_hooks.h"
#include "devices/plh/ui/plh_windows.h"
#include "devices/plh/ui/wr_auto_plh_window.h"
#include "devices/plh/ui/wr_pp_window.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"
#include "devices/plh/wr_pp_record.h"
#include "archives/paged/exchange_state.h"
#include "params/correct_record.h"
#include "shell/codec1251.h"
#include "support/screen_reader.h"
#include "support/temp_home.h"
#include "plh_chain_fixture.h"
#include "wr_pp_program.h"

using namespace devices;

namespace {

using R = WrPpRecord;

QLineEdit* EditNamed(QWidget& window, const QString& spoken) {
  for (QLineEdit* e : window.findChildren<QLineEdit*>())
    if (ScreenReaderText(e, QAccessible::Name) == spoken) return e;
  return nullptr;
}

// The window in each mode, in the program's offscreen platform: the start-up fills it from
// the files and the parameters window, its controls are found by their captions, and its
// closing keeps the settings without the password.
TEST(WrPpWindow, StartsInItsModeAndKeepsItsSettingsWhenClosed) {
  struct Case {
    bool hand;
    const char* visible;
    const char* hidden;
  } cases[] = {{false, "SG_PP", "ePLH_Manu"}, {true, "ePLH_Manu", "SG_PP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    testsupport::TempHome home;
    shell::AppContext& ctx = home.ctx();
    ctx.shell.LangUI = 2;
    ctx.shell.ProgEdition = 3;
    auto& cor = ctx.Part<params::CorrectRecord>();
    cor.SetText(params::StaticText1, QStringLiteral("170017"));
    cor.SetText(QStringLiteral("LabeledEdit29"), QString::fromUtf16(u"ТОВ Газ"));
    cor.SetText(QStringLiteral("meDataC"), QStringLiteral("27.12.2026"));
    home.Write("PLH_CSV/LIST_NAS.000", "1 // account\r\n2 // EIC\r\n");
    home.Write("PLH_CSV/nas.csv", shell::ToCp1251(QString::fromUtf16(u"рахунок;EIC\r\n1001;56X\r\n")));
    home.Write("Work/PP_PLH.000", "0\r\nPLH_CSV\\nas.csv\r\n\r\n\r\n;\r\n4321\r\n0\r\n");
    ctx.Part<PlhState>().PlhHandMode = c.hand ? 1 : 0;
    {
      TfWrPP_PLH window(ctx);
      window.show();
      auto& rec = ctx.Part<R>();
      ASSERT_TRUE(QTest::qWaitFor([&] { return ctx.Part<PlhState>().PlhFormOpen == 1; }, 2000));
      QCoreApplication::processEvents();
      EXPECT_EQ(ctx.Part<archives::ExchWindowState>().ParEditorOpen, 1);
      EXPECT_EQ(window.windowTitle(), QString::fromUtf16(u"Запись группы параметров ПЛХ"));
      EXPECT_TRUE(window.findChild<QWidget*>(QString::fromLatin1(c.visible))->isVisibleTo(&window));
      EXPECT_FALSE(window.findChild<QWidget*>(QString::fromLatin1(c.hidden))->isVisibleTo(&window));
      QLineEdit* password = EditNamed(window, QString::fromUtf16(u"ПАРОЛЬ АМИНИСТРАТОР"));
      ASSERT_NE(password, nullptr);
      EXPECT_EQ(password->echoMode(), QLineEdit::Password);
      EXPECT_EQ(ScreenReaderText(EditNamed(window, QString::fromUtf16(u"Показания счетчика")), QAccessible::Name),
                QString::fromUtf16(u"Показания счетчика"));
      if (c.hand) {
        EXPECT_EQ(rec.Text(R::ePLH_Manu), QString::fromUtf16(u"ТОВ Газ")) << "from the parameters window";
        EXPECT_EQ(rec.Text(R::lSerNum), QString::fromUtf16(u"Серийный номер ПЛХ 170017"));
      } else {
        EXPECT_EQ(rec.SG_PP().RowTexts(1), (QStringList{"1", "1001", "56X"}));
        EXPECT_EQ(rec.Text(R::leSetPass_Adm), QStringLiteral("4321")) << "an older file's password";
        EXPECT_TRUE(window.grab().save(QDir::temp().filePath(QStringLiteral("tfwrpp_plh.png"))));
      }
      EXPECT_EQ(rec.Text(R::meDataC), QStringLiteral("27.12.2026"));
      window.reject();
    }
    EXPECT_EQ(ctx.Part<PlhState>().PlhFormOpen, 0);
    EXPECT_EQ(ctx.Part<archives::ExchWindowState>().ParEditorOpen, 0);
    const QByteArray saved = home.Read(c.hand ? "Work/PPh_PLH.000" : "Work/PP_PLH.000");
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains("4321")) << "the password is never kept";
  }
}

// "установка часов по компьютеру" hides the clock's date and time and leaves every field below
// where it was, in both modes, ticked by a click and by a screen reader's toggle action and
// unticked again; the record takes the state from the box's change signal.
TEST(WrPpWindow, TheClockFromTheComputerHidesTheClockRowsAndMovesNothingElse) {
  const char* below[] = {"meContTm", "cbWinterSum", "cbTypeMeter", "cbTypeOutM", "cbKimp", "leQmax", "leMeter"};
  // Where each field stands in the window, (-1, -1) for one not shown.
  const auto places = [&below](QWidget& window) {
    std::vector<std::pair<int, int>> at;
    for (const char* name : below) {
      QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
      const QPoint p = w && w->isVisibleTo(&window) ? w->mapTo(&window, QPoint(0, 0)) : QPoint(-1, -1);
      at.emplace_back(p.x(), p.y());
    }
    return at;
  };
  const std::function<void(QCheckBox*)> ways[] = {
      [](QCheckBox* box) { box->click(); },
      [](QCheckBox* box) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      },
  };
  for (bool hand : {true, false}) {
    for (int way = 0; way < 2; ++way) {
      SCOPED_TRACE(testing::Message() << (hand ? "hand mode" : "file mode") << (way ? ", toggle action" : ", click"));
      plhtest::RegisteredWrPp program(hand);
      auto& rec = program.ctx().Part<R>();
      ASSERT_TRUE(program.Run([&](TfWrPP_PLH& window) {
        QCoreApplication::processEvents();
        auto* clock = window.findChild<QCheckBox*>(QStringLiteral("chSetTM_IBM"));
        ASSERT_NE(clock, nullptr);
        ASSERT_FALSE(clock->isChecked());
        // The maximised size reaches the window through the event loop, later on a loaded
        // machine: the places are taken once they have held for five passes.
        auto before = places(window);
        int held = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
          const auto now = places(window);
          held = now == before ? held + 1 : 0;
          before = now;
          return held >= 5;
        }, 5000));
        ASSERT_EQ(std::count(before.begin(), before.end(), std::pair(-1, -1)), 0);
        for (bool ticked : {true, false}) {
          ways[way](clock);
          QCoreApplication::processEvents();
          EXPECT_EQ(clock->isChecked(), ticked);
          EXPECT_EQ(rec.Checked(R::chSetTM_IBM), ticked);
          for (const char* name : {"lDataTime", "meDataC", "meHour"})
            EXPECT_EQ(window.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&window), !ticked) << name;
          EXPECT_EQ(places(window), before) << "ticked " << ticked;
        }
      }));
      EXPECT_TRUE(program.boxes.isEmpty()) << program.boxes.join(" | ").toStdString();
    }
  }
}

// The meter types as the program shows them: from the meter file the window's settings name,
// a type chosen in the drop-down list filling the flows; a named file that is missing is named
// in a box that belongs to the window, and the list stays empty.
TEST(WrPpWindow, TheMeterTypesComeFromTheMeterFileOrABoxNamesIt) {
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "file present" : "file missing");
    plhtest::RegisteredWrPp program(true);
    program.home.Write("Work/PPh_PLH.000", "0\r\n\r\n\r\nPLH_CSV\\meters.csv\r\n;\r\n\r\n0\r\n07:00\r\n\r\n");
    if (present)
      program.home.Write("PLH_CSV/meters.csv", shell::ToCp1251(QString::fromUtf16(
                                                   u"N;Название;Тип;имп/м3;Qmax;Qmin;Qtrn;Qtrs\r\n"
                                                   u"1;Самгаз RS;G4;100;6;0,04;0,6;0,008\r\n"
                                                   u"2;ВК G6;G6;10;10;0,06;1;0,012\r\n")));
    QStringList items, flows;
    ASSERT_TRUE(program.Run([&](TfWrPP_PLH& window) {
      auto* types = window.findChild<QComboBox*>(QStringLiteral("cbTypeMeter"));
      ASSERT_NE(types, nullptr);
      for (int i = 0; i < types->count(); ++i) items << types->itemText(i);
      if (types->count() < 3) return;
      types->showPopup();
      QAbstractItemView* list = types->view();
      ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 2000));
      const QRect at = list->visualRect(list->model()->index(2, 0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
      QCoreApplication::processEvents();
      for (const char* name : {"leQmax", "leQmin", "leQtrn", "leQtrs"})
        flows << window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }));
    if (present) {
      EXPECT_EQ(items, (QStringList{QString::fromUtf16(u"Тип имп/м3"), "G4 100", "G6 10"}));
      EXPECT_EQ(flows, (QStringList{"10", "0,06", "1", "0,012"}));
      EXPECT_TRUE(program.boxes.isEmpty()) << program.boxes.join(" | ").toStdString();
      continue;
    }
    EXPECT_TRUE(items.isEmpty());
    ASSERT_EQ(program.boxes.size(), 1);
    EXPECT_EQ(program.boxes[0], QString::fromUtf16(u"Файл параметров счетчиков \"") +
                                    QDir::toNativeSeparators(program.home.Path("PLH_CSV/meters.csv")) +
                                    QString::fromUtf16(u"\" не найден: список \"Тип счетчика\" пуст."));
    EXPECT_EQ(program.owners, QStringList{"fWrPP_PLH"});
  }
}

// A subscriber text longer than the device keeps, typed into the window and sent with its
// write button: the chain refuses it in a box before anything goes to the device.
TEST(WrPpWindow, AnAddressTooLongForTheDeviceIsRefusedWithItsLength) {
  plhtest::RegisteredWrPp program(true);
  shell::AppContext& ctx = program.ctx();
  ASSERT_TRUE(program.Run([&](TfWrPP_PLH& window) {
    FillPlhSet(ctx, 6173);
    QLineEdit* address = window.findChild<QLineEdit*>(QStringLiteral("ePLH_Bran"));
    ASSERT_NE(address, nullptr);
    address->clear();
    QTest::keyClicks(address, QStringLiteral("ul.Geroev Oborony Otechestva d.117 kv. 5"));
    window.findChild<QToolButton*>(QStringLiteral("TB_WrPP_PLH"))->click();
  }));
  ASSERT_EQ(program.boxes.size(), 2) << program.boxes.join(" | ").toStdString();
  EXPECT_EQ(program.boxes[0], QString::fromUtf16(u"Данные PLH записать?"));
  EXPECT_EQ(program.boxes[1], QString::fromUtf16(u"Ошибка!!! В строке больше 32 символов: Адрес (40). Ничего не записано."));
  EXPECT_EQ(program.owners.value(1), QStringLiteral("TfWrAutoPLH"));
  EXPECT_EQ(ctx.Part<R>().Text(R::ePLH_Bran).size(), 40) << "the typed text stays whole";
}

// The chain's window starts its chain once it is on the screen and closes when the chain
// ends: here at once, on a set whose meter type is missing, with the box naming the field.
TEST(WrAutoPlhWindow, StartsTheChainAndClosesWhenItEnds) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  ctx.shell.LangUI = 3;
  TfWrAutoPLH window(ctx);
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Recording PLH parameters"));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000)) << "the window stays open";
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains(QStringLiteral("Meter type"))) << home.ui().messages[0].toStdString();
}

TEST(PlhWindowOpeners, TheWindowsOpenByTheirClassNames) {
  testsupport::TempHome home;
  shell::TMenuCorr mainWindow(home.ctx());
  PlhWindows windows(home.ctx(), mainWindow);
  const auto& openers = home.ctx().Part<shell::MainHooks>().FormOpeners;
  for (const char* name : {"TfHhs_PLH", "TfWrPP_PLH", "TfWrAutoPLH", "TfListParPLH"})
    EXPECT_TRUE(openers.contains(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(bool(home.ctx().Part<PlhHooks>().ChooseCsvFile));
}

}  // namespace
