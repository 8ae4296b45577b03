#pragma once
#include <QString>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the permission table window TfCSD_GPRS, its grid sgCSD_GPRS.
class CsdGprsRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { fCSD_GPRS, pPar, leTime_Out, mRd, mSave, mSample, mBaz_Save, mBaz_Download, mExit, ControlCount };
  static inline const QString kGrid = QStringLiteral("sgCSD_GPRS");
  explicit CsdGprsRecord(QObject* parent = nullptr);
  shell::GridModel& Grid() { return ControlRecord::Grid(kGrid); }
};

// The permission table window's work: it reads the table at once, and its menu reads,
// writes (only with the device's check-word rule), saves and loads templates. Closing it
// closes the hidden engine.
class CsdGprsForm {
 public:
  explicit CsdGprsForm(shell::AppContext& ctx);
  CsdGprsForm(const CsdGprsForm&) = delete;
  CsdGprsForm& operator=(const CsdGprsForm&) = delete;

  CsdGprsRecord& Record() { return rec_; }

  void Open();       // the window is made: tInit starts
  void InitTimer();  // tInit
  void Read();       // mRd
  void Save();       // mSave
  // mBaz_Save with the name the save dialog gave; false when nothing was written.
  bool SaveCsgTemplate(const QString& chosen);
  // mBaz_Download with the name the open dialog gave; a file that cannot be read changes nothing.
  bool LoadCsgTemplate(const QString& path);
  // The folder and name the template dialogs start with.
  QString TemplateFolder() const;
  void Close();      // mExit, or the window closed

  devlink::LinkTimer tInit;

 private:
  shell::AppContext& ctx_;
  CsdGprsRecord rec_;
};

// ShowCSD_GPRS: opens the table window modally.
void ShowCSD_GPRS(shell::AppContext& ctx);

}  // namespace devices
