#pragma once
#include <QObject>
#include <QTimer>

namespace shell {
class AppContext;

// The operation of the start-up and wait window, one step per timer tick. Operation 1 is the
// program start: database permission by edition, the data folders of the database editions,
// the environment check (settings reading and working-state reset included), the tuning
// file, then, while the database is enabled, the database start-up steps until they have
// finished, or else the parameters window loses its database menu items. The settings window
// reruns it after a save. Operations 2..5 run once through their slot.
class StartupSteps : public QObject {
  Q_OBJECT
 public:
  enum class Step { ResetDb, DbFolders, Environment, Tuning, Database, DbSteps, Operation, Done };
  static constexpr int kTickMs = 50;

  StartupSteps(AppContext& ctx, quint8 operation, QObject* parent = nullptr);

  void Start();
  Step Next() const { return next_; }
  bool Running() const { return timer_.isActive(); }
  // The window closes: during the database steps the program goes on without the database.
  void Abandon();

 signals:
  void Stepped();
  void Finished();

 private:
  void Tick();
  bool DbEdition() const;
  void HideDbMenus();

  AppContext& ctx_;
  quint8 operation_;
  Step next_ = Step::ResetDb;
  QTimer timer_;
};

}  // namespace shell
