#pragma once
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

}  // namespace dbtest
