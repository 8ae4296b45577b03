#pragma once
#include <QString>
#include <array>

namespace archives {

// Decoding state of the archive being read, shared by the starters, the record decoders,
// the selective reading and the memory-key dispatch.
struct ArcRdState {
  quint8 ArcTriesLeft = 3;     // tries left for the block in hand
  quint16 ArcRecNo = 0;        // next record of the archive (row = ArcRecNo + 1)
  quint8 ArcEnd = 0;           // the end of the written part was met
  quint16 ArcBlockRecNo = 0;   // ArcRecNo at the start of the block in hand
  quint8 ArcAcceptBad = 0;     // the tries ran out: take the next delivery as it is
  QString ArcRecDate;          // date of the record in hand
  QString ArcRecTime;          // time of the record in hand
  std::array<QString, 9> ArcRecVal;  // value texts of the record in hand
  // Slots computed with a divisor that is 0 or no number (pulse constant, Qmax scale):
  // they count as filled, but their cells stay empty.
  std::array<bool, 9> ArcRecValBlank{};
  quint8 ArcChkCalc = 0;
  quint8 ArcChkStored = 0;
  QString ArcRecStatus;        // status text of an hourly, daily or monthly record
  QString ArcDayHex;           // 16 bytes of a daily or monthly record as hex digits
  quint32 ArcTotalCount = 0;   // standard-total count of the daily or monthly record in hand
  float ArcEnergyVal = 0;      // energy of the daily or monthly record in hand
};

// The reading window TRdWrCor as a record: what the run logic shows and reads.
struct RdWrCor {
  QString Label2;           // title of the read kind
  int Gauge1Max = 4096;
  int Gauge1Progress = 0;
  bool running = false;     // buttons: false idle ("ДА ", "НЕТ"), true running ("СТОП ")
  bool CheckBox1 = true;    // "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ"
  bool open = false;        // shown (modal) until the run closes it
};

// State of subsystem 4's classic reading: the archive decoding state, the reading window,
// the version check and the run plan that the port set-up and version windows hand over.
struct ArchiveState {
  ArcRdState arc;
  RdWrCor rdWr;

  quint8 RdKind = 0;          // run kind the reading window was opened for
  quint16 SelBlocksDone = 0;  // selective reading: blocks done; keeps the gauge between kinds

  // Port set-up and version check.
  quint8 AdrCorSaved = 1;
  quint8 InitPortDrnMode = 0;
  quint8 RdReqKind = 0;       // 0 read all, 1 selective, 2 parameters, 3..7 archives, 8..10, 11..16
  quint8 VersMode = 0;        // 1 reading run, 2 programming from a saved set, 3 group poll
  quint16 VersStep = 0;
  quint8 VersDone = 0;
  quint8 IdentReplyOk = 0;
  QString VersText;           // characters 12..15 of the identification text
};

}  // namespace archives
