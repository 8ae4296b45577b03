#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/app_context.h"

namespace testsupport {

// A fresh program folder and a context on it, per test case.
class TempHome {
 public:
  TempHome();
  shell::AppContext& ctx() { return *ctx_; }
  shell::RecordingUiPort& ui() { return *ui_; }
  QString Path(const QString& relative) const { return ctx_->Path(relative); }
  // Writes bytes to a relative file, creating its folders.
  void Write(const QString& relative, const QByteArray& bytes) const;
  QByteArray Read(const QString& relative) const;
  bool Exists(const QString& relative) const;

 private:
  QTemporaryDir dir_;
  std::unique_ptr<shell::AppContext> ctx_;
  shell::RecordingUiPort* ui_ = nullptr;
};

}  // namespace testsupport
