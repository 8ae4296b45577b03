#pragma once
#include <QImage>
#include <QKeyEvent>
#include <QToolButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "shell/ui_port.h"
#include "support/screenshot.h"

namespace dbtest {

// The window's control of that name; a failure when there is none.
template <class W>
W* Find(QWidget& window, const char* name) {
  W* w = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Types the text as a person would, letter by letter (Cyrillic included).
inline void TypeText(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Saves the window's screenshot and reads it back at the window's size.
inline void Shoot(QWidget& window, const QString& name) {
  ASSERT_TRUE(SaveScreenshot(window, name));
  const QImage shot(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/") + name + ".png");
  EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatio()) << name.toStdString();
}

// F10, Space and the stop button of a progress window each ask the question; Yes sets the
// stop flag, No (the second) leaves it clear.
inline void ExpectStopKeysAsk(QWidget& window, QToolButton* stop, shell::RecordingUiPort& ui, quint8& flag,
                              const QString& question) {
  int asked = 0;
  for (int k : {int(Qt::Key_F10), int(Qt::Key_Space), -1}) {
    flag = 0;
    ui.confirmAnswer = asked != 1;
    if (k < 0) {
      stop->click();
    } else {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
      QCoreApplication::sendEvent(&window, &press);
    }
    EXPECT_EQ(ui.questions.size(), ++asked);
    EXPECT_EQ(ui.questions.last(), question);
    EXPECT_EQ(flag, asked == 2 ? 0 : 1) << k;
  }
}

}  // namespace dbtest
