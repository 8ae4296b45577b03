#pragma once
#include <QByteArray>
#include <QFile>
#include <array>
#include <memory>

namespace archives {

constexpr int kDataSets = 14;       // data-set codes 0..13
constexpr int kArcPointerCount = 12;
constexpr int kScanSlots = 34;

// A read pointer into a data set's ring of pages.
struct QuizPtr {
  quint32 time = 0;     // seconds since 01.01.2000 of the record pointed at, 0 none
  quint16 NumStrZ = 0;  // page index inside the area
  quint16 NumStrF = 0;  // absolute page number (area's first page + NumStrZ)
  quint16 NumBl = 0;    // record index inside the page
  bool operator==(const QuizPtr&) const = default;
};

// Archive read pointers, the last-poll file and the page scan of the paged-memory line.
struct LastPollState {
  // Device record counters by archive number, and the newest-record times by archive number.
  std::array<quint16, kArcPointerCount> ArcPointers{};
  std::array<quint32, 13> ArcLastTime{};
  std::array<quint16, kArcPointerCount> ArcPtrPageIdx{};
  std::array<quint8, kArcPointerCount> ArcPtrInPage{};

  std::array<quint8, kDataSets> QuizState{};  // fSostQuiz per data set
  std::array<QuizPtr, kDataSets> device{}, reading{}, stop{};
  std::array<quint16, kDataSets> QuizRecNo{};
  std::array<quint32, kDataSets> QuizDateWr{};

  std::array<quint8, kScanSlots> SlotValid{};
  std::array<quint32, kScanSlots> SlotTime{};
  std::array<quint8, 4> SlotAlarm{};
  quint8 ArcGapFlag = 0;

  std::unique_ptr<QFile> LastQuizFile;
  quint8 LastQuizOpen = 0;
  QByteArray LastQuizPage;  // last page read: 528 bytes when whole, else empty
};

// Grid row of SG_ArcLG (-1 none) and ArcPointers index (-1 none) of a data-set code.
int DataSetGridRow(int code);
int DataSetPointerIndex(int code);

}  // namespace archives
