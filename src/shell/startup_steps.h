#pragma once
#include <QObject>
#include <QTimer>

namespace shell {
class AppContext;

// The start-up step sequence run by the start-up step window, one step per timer tick:
// database permission by edition, the data folders of the database editions, the
// environment check (settings reading and working-state reset included), the tuning file,
// then the database steps while the database is enabled, or else the parameters window
// loses its database menu items. Operation 1 is the program start; the settings window
// reruns it after a save.
class StartupSteps : public QObject {
  Q_OBJECT
 public:
  enum class Step { ResetDb, DbFolders, Environment, Tuning, Database, Done };
  static constexpr int kTickMs = 50;

  StartupSteps(AppContext& ctx, quint8 operation, QObject* parent = nullptr);

  void Start();
  Step Next() const { return next_; }
  bool Running() const { return timer_.isActive(); }

 signals:
  void Finished();

 private:
  void Tick();
  bool DbEdition() const;

  AppContext& ctx_;
  quint8 operation_;
  Step next_ = Step::ResetDb;
  QTimer timer_;
};

}  // namespace shell
