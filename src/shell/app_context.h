#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "clock.h"
#include "paths.h"
#include "state.h"
#include "ui_port.h"

namespace shell {

// Owns the program-wide state: the shell's own variables, the program folder, the clock,
// the way to the person (UiPort) and the state of every other subsystem, created on first
// use through Part<T>(). Nothing else is global; tests build a fresh context per case.
class AppContext : public QObject {
  Q_OBJECT
 public:
  explicit AppContext(ProgPaths paths, QObject* parent = nullptr);
  ~AppContext() override;

  State shell;

  const ProgPaths& Paths() const { return paths_; }
  // DirProg + relative name: the one way to a data file.
  QString Path(const QString& relative) const { return paths_.Full(relative); }

  const Clock& clock() const { return *clock_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

  UiPort& ui() { return *ui_; }
  void SetUi(std::unique_ptr<UiPort> ui) { ui_ = std::move(ui); }

  // The state object of type T that this context owns; made on first use, from the
  // context when T takes one, else default-constructed.
  template <class T>
  T& Part() {
    const std::size_t slot = SlotOf<T>();
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    if (!parts_[slot]) {
      std::shared_ptr<T> made;
      if constexpr (std::is_constructible_v<T, AppContext&>)
        made = std::make_shared<T>(*this);
      else
        made = std::make_shared<T>();
      // The constructor may have made other parts and grown parts_.
      parts_[slot] = made;
      order_.push_back(made);
    }
    return *static_cast<T*>(parts_[slot].get());
  }

  // Runs the action later on the main loop, on the context's clock (the program's one-shot
  // start timers).
  void Defer(std::function<void()> action, int delayMs = 0);

 private:
  ProgPaths paths_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<UiPort> ui_;
  // A number per part type, given at its first use in the program: the index into parts_.
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::vector<std::shared_ptr<void>> parts_;
  std::vector<std::shared_ptr<void>> order_;  // released in reverse order of creation
};

}  // namespace shell
