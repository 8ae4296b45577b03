#pragma once
#include <QString>
#include <QStringList>

namespace shell {

// How core code talks to the person: message boxes in the program, a recorder in tests,
// the poll log while a group poll runs.
class UiPort {
 public:
  enum class Icon { Info, Warning, Error };
  virtual ~UiPort() = default;
  // A modal message with one OK button.
  virtual void Message(const QString& text, Icon icon = Icon::Info) = 0;
  // A yes/no question; true for yes.
  virtual bool Confirm(const QString& text) = 0;
  // A request to open a window by its class name ("TCorrect") with a mode byte.
  virtual void OpenWindow(const QString& name, int mode) = 0;
};

// Keeps every call; answers confirmations with a preset answer. Used where no person is.
class RecordingUiPort : public UiPort {
 public:
  void Message(const QString& text, Icon) override { messages << text; }
  bool Confirm(const QString& text) override {
    questions << text;
    return confirmAnswer;
  }
  void OpenWindow(const QString& name, int mode) override { opened << name + ":" + QString::number(mode); }

  QStringList messages, questions, opened;
  bool confirmAnswer = true;
};

}  // namespace shell
