#pragma once
#include <QDateTime>
#include <QFile>
#include <QString>
#include <array>
#include <memory>

namespace shell {

// The program-wide variables of the shell.
struct State {
  quint8 ProgEdition = 10;  // edition byte 0..10; the executable's name may replace it
  quint8 CountryVar = 1;    // 1 Ukraine; elsewhere the Russian manuals
  quint8 LangUI = 2;        // 1 Ukrainian, 2 Russian, 3 English; Work\Type_Leng.000 replaces it

  // ---- common routines: number texts, dates and periods, database clean-up ----
  quint8 UnitIdx = 1;      // energy unit: 1 Gcal, 2 kWh, 3 MJ
  quint8 VolDecimals = 2;  // decimal places of volume texts (MilliToText)

  // Date state (InitDateHelpers). Program date-times are wall-clock values without a
  // zone, held as UTC QDateTimes (ProgDateTime) so that arithmetic never shifts them.
  QChar DateSep = '.';
  QChar TimeSep = ':';
  QDateTime EpochDate = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
  QTime DayEndTime = QTime(23, 59);
  QTime OneHourTime = QTime(1, 0);
  quint8 DateValid = 0;  // the last date text or device stamp was valid
  QString DateDay, DateMonth, DateYear;  // digit groups of the last ParseDateText
  QDateTime PeriodStart, PeriodEnd;      // the selected report or chart period
  QDateTime LastDateTime, LastDate;      // last accepted by CheckDateTimeText / CheckDateText

  // Database clean-up marks: [0] is byte 1 (lock files found), [1] byte 2 (query tables found).
  std::array<quint8, 2> DbCleanFlags{};

  // ---- editions, the environment check, the settings files and the working state ----
  QString AppTitle = QStringLiteral(u"ПО uVor\"");  // application title; the edition may replace it
  QString ExeFileName;       // name the program was started under; empty: taken from the command line
  quint8 IsNTFamily = 0;     // 1 on the systems whose regional settings the program never examines
  quint8 IsWin8Plus = 0;     // 1 where the polling editions write no autorun entry
  qint32 FormLeft = 0;       // screen width minus work-area width, at least 0
  QChar KeptDecimalSep;      // null: the user's locale was never changed, nothing to restore
  QString SysInfoText;       // one-line system summary of the main window
  QString PackTempFile;      // temporary file through which group data packs are unpacked
  QString PackFolder;
  int ChargSplitTop = 220;   // start heights of the polling console's splitter panels
  int ChargSplitBottom = 250;
  int BDSplit = 250;         // start height of the database tables window's splitter panel
  int LastGroupIdx = -1;     // last chosen group of the group lists, -1 none
  int ChartJpegQuality = 50;
  quint8 ComPortCount = 50;  // COM ports the port lists offer
  quint8 TypeBDFlag = 0;     // database kind switch of the tables window
  QString DirSynch;          // synchronisation folder with its trailing "\"
  QString VolUnitCaption;    // volume unit caption in the interface language
  quint8 AccessLevel = 0;    // 0, 1 or 5, from the access code field of the settings window
  QString AccessCode1 = QStringLiteral("579");  // code of access level 1 (Work\AccCodes.000 line 0)
  QString AccessCode5 = QStringLiteral("642");  // code of access level 5 (Work\AccCodes.000 line 1)
  quint8 RepeatRS = 6;       // tries in all per request of the classic link
  quint16 ModemHoldSec = 0;  // seconds a modem connection is kept after polling
  quint8 BDEnabled = 0;      // 1 when the database may be used

  // The shared report text file.
  std::unique_ptr<QFile> RepTextFile;
  quint8 RepFileOpen = 0;
  quint8 ReportPrintFlag = 0;  // a report print is being prepared; the report window and console clear it
};

}  // namespace shell
