#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves the window as a PNG beside the test executable, under screenshots/.
inline bool SaveScreenshot(QWidget& window, const QString& name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(dir);
  return window.grab().save(dir + "/" + name + ".png");
}
