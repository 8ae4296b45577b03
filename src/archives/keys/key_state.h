#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QDateTime>
#include <array>
#include <functional>
#include <memory>

#include "link/link_timer.h"
#include "lpt_link.h"

namespace archives {

// One zone of the DRN-1-16 window: button caption, zone text, button enabled.
struct DrnZoneView {
  QString caption = QStringLiteral("N ...");
  QString text;
  bool enabled = false;
};

// What the DRN-1-16 window TDRN_8_16 shows and takes.
struct DrnView {
  QString LabeledEdit1;              // "Версия  ДРН"
  int SpinEdit1 = 1;                 // "Зона начала чтения"
  int SpinEdit2 = 16;                // "Последняя зона"
  std::array<DrnZoneView, 16> zones;
  bool zones9to16 = true;
  std::array<bool, 9> errBoxes{};    // the error check boxes (SetDrnErrBox index)
  bool Panel5 = false;               // status line
  QString Panel5Text;
  bool Panel6 = false;               // progress with "Стоп"
  int Gauge1 = 0, Gauge1Max = 100;
  QString StaticText17, StaticText18;
  QString LabeledEdit3 = QStringLiteral("512");  // "с.к."
  QString LabeledEdit5 = QStringLiteral("0");    // "с.н."
  bool deviceItems = false;          // "СОСТОЯНИЕ", "ЧТЕНИЕ", "ТЕСТ", "СТЕРЕТЬ" shown
};

// State of the serial memory key DRN-1-16 and of its files.
struct DrnState {
  quint8 DrnOp = 0;        // 0 none, 1 read, 2 erase, 3 test, 4 zone-state reading
  quint8 DrnOpStep = 0;
  quint8 DrnStep = 0;
  std::array<quint8, 10> DrnDone{};
  std::array<quint8, 16> DrnZoneState{};
  quint8 Drn8Zones = 0;
  quint8 DrnZone = 0, DrnLastZone = 0;
  quint16 DrnBlock = 0, DrnBlockCount = 512;
  quint8 DrnVerify = 0;
  quint16 DrnZoneNumber = 0;
  QString DrnZoneText;
  quint8 DrnEraseMode = 0;
  quint8 DrnLoopStop = 0;
  quint8 DrnWindowOpen = 0;  // answers go to the key while the window is open
  quint8 PortMissing = 0;
  quint16 DrnInBlock = 0;
  int DrnFilesFirstZone = 0;  // zone (0-based) whose blocks begin the block files
  std::array<quint16, 16> ZoneCounts{};

  DrnView view;
  std::function<void()> viewChanged;  // the window refreshes

  int Timer2Ms = 600, Timer4Ms = 1000, Timer5Ms = 500, Timer6Ms = 50;
  devlink::LinkTimer Timer2;  // answer time-out
  devlink::LinkTimer Timer4;  // test steps, 1000 ms
  devlink::LinkTimer Timer5;  // erase steps, 500 ms
  devlink::LinkTimer Timer6;  // zone-state steps, 50 ms

  std::array<std::unique_ptr<QFile>, 4> blockFiles;
  std::unique_ptr<QFile> statFile;
  // The loaded zone's part of each block file; the buffers serve the next load again.
  std::array<QByteArray, 4> zoneParts;
};

// Key test of the parallel key (TFlash).
struct FlashState {
  quint8 FlashRunning = 0;
  quint8 FlashFailCount = 0;
  QByteArray FlashWrBuf, FlashRdBuf;
  quint16 FlashPatCounter = 0;
  QDateTime FlashStartTime;
  QString StaticText3 = QStringLiteral("0:00:00");  // elapsed time
  int pattern = 0;         // 0 "Адресный", 1 0x00, 2 0xFF
  int SpinEdit1 = 5;       // ms between steps
  int Gauge1 = 0, Gauge1Max = 2048;
  int channelFails = 0;    // "Сбой канала"
  int writeFails = 0;      // "Сбой записи"
  QString caption = QStringLiteral(u"ПУСК");
  bool captionRed = false;
  bool Timer1 = false;
};

// State of the memory keys, owned by the context.
struct KeyState {
  LptLink lpt;
  FlashState flash;
  DrnState drn;
  // Reading of a key image into the parameters window and its grids.
  quint16 KeyBlockNo = 0;
  quint16 KeyCycleCount = 0;
  quint8 KeyDataBad = 0;
  quint8 KeyStop = 0;
  quint8 KeyAbort = 0;  // "Стоп" of the DRN-1-16 window
  quint8 KeyDumpBusy = 0;  // the link debugger's key dump is running
};

}  // namespace archives
