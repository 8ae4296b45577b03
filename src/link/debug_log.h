#pragma once
#include <QStringList>
#include <QTime>
#include <array>
#include <memory>
#include <vector>

#include "rx_crc_check.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devlink {

#define TAVO_DEBUG_CONTROLS(X)                                                                 \
  X(TDebug_RS) X(Label1) X(Label2) X(Label3) X(GroupBox1) X(GroupBox2) X(GroupBox3)            \
  X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) X(CheckBox7)  \
  X(CheckBox9) X(Edit1) X(Edit2) X(Edit3) X(Button1) X(Button2) X(N1) X(N2)

// The RS-232 debugger TDebug_RS as a record: its display boxes and the two logs, the
// transmit log Memo1 and the receive log Memo2. The logs fill whether the window is open or
// not.
class DebugLog : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_DEBUG_ID(name) name,
  enum Id : int { TAVO_DEBUG_CONTROLS(TAVO_DEBUG_ID) ControlCount };
#undef TAVO_DEBUG_ID
  enum Memo : int { Memo1 = 1, Memo2 = 2 };

  // A log holding more than this many lines is cleared before a log routine adds to it.
  static constexpr int kLineCap = 300;
  static constexpr int kDefaultPerLine = 32;

  explicit DebugLog(QObject* parent = nullptr);

  // The log's lines, the entries' in turn.
  const QStringList& Lines(Memo memo) const;
  // The line cap, then the lines.
  void Add(Memo memo, const QStringList& lines);
  void Clear(Memo memo);

  // Lines that the entries of a log share: an entry shows the first lines of such a list,
  // which is only ever appended to.
  using SharedLines = std::shared_ptr<const QStringList>;

  // The lines one log routine adds to the log: the line cap is applied when the entry opens,
  // and the lines added are announced when it closes.
  class Entry {
   public:
    Entry(DebugLog& log, Memo memo);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    // The entry's own lines, appended to.
    QStringList& Lines();
    // Ends the entry with the first `count` of the shared lines and then `last` (none when
    // empty): a buffer logged whole again as it grows shows its dump's lines without a copy
    // of each.
    void EndWith(SharedLines shared, qsizetype count, const QString& last);

   private:
    DebugLog& log_;
    Memo memo_;
  };

  // Edit1, Edit2, Edit3 as whole numbers; a text that is none gives the fallback.
  int EditNumber(Id edit, int fallback) const;

  // The bytes and fixed-width lines of a log's last dump without a password, kept so that a
  // dump of the same bytes grown at the end formats only its new lines: the sensor-bus
  // controller's receive dumps its whole buffer at every chunk. Cleared with the log.
  struct FixedDump {
    QByteArray bytes;
    int perLine = 0;
    bool withChars = false;
    std::shared_ptr<QStringList> complete;  // its lines of perLine bytes, shared with the entries
    QString partial;                        // its last line when shorter, else empty
  };
  FixedDump& LastFixedDump(Memo memo) { return memo == Memo1 ? dump1_ : dump2_; }

  // The frame and the received bytes of the receive log's last event block with their lines,
  // kept so that the next block takes a line as it is for the same bytes and formats only the
  // bytes received since for a buffer grown at the end: a time-out repeats the frame, a reply
  // that runs long logs its whole buffer at every chunk. Cleared with the receive log.
  struct EventDump {
    QByteArray sent;
    int sentLang = -1;
    int secretPos = 0, secretLen = 0;  // the password bytes of the frame sent
    QString sentLine;
    QByteArray received;
    QString receivedLine;  // the hexadecimal bytes from hexAt on
    qsizetype hexAt = 0;
  };
  EventDump& LastEventDump() { return event_; }

  // The head line of a log's last dump with its language and byte count, kept so that a dump
  // of as many bytes in the same language takes it as it is. Cleared with the log.
  struct Head {
    int lang = -1;
    qsizetype count = -1;
    QString text;
  };
  Head& LastHead(Memo memo) { return memo == Memo1 ? head1_ : head2_; }

  // The time line of the last dump and the time of day it shows, kept so that the dumps of
  // one millisecond share one text.
  struct Stamp {
    QTime time;
    QString text;
  };
  Stamp& LastStamp() { return stamp_; }

  // The boxes and the bytes per fixed line (Edit3, 32 when it holds no whole number above 0)
  // as the log routines read them, kept in step with the record through its change signal:
  // a buffer may be logged at every chunk.
  struct Layout {
    std::array<bool, ControlCount> checked{};
    int perLine = kDefaultPerLine;
  };
  const Layout& DumpLayout() const { return layout_; }

  // The CRC check of the received buffers logged, for their password span: the sensor-bus
  // controller's receive logs its whole buffer at every chunk. Cleared with the receive log.
  RxCrcCheck& ReceivedCrc() { return receivedCrc_; }

 signals:
  // The last `count` lines of the log were added.
  void LinesAdded(int memo, int count);
  void Cleared(int memo);

 private:
  // An entry: its own lines own[from, to), then the first sharedCount shared lines and last.
  struct Block {
    qsizetype from = 0, to = 0;
    SharedLines shared;
    qsizetype sharedCount = 0;
    QString last;
    qsizetype Size() const { return to - from + sharedCount + (last.isEmpty() ? 0 : 1); }
  };
  struct MemoLines {
    QStringList own;  // the entries' own lines
    std::vector<Block> blocks;
    qsizetype count = 0;           // lines of the closed entries
    mutable QStringList flat;      // the lines of the first flatBlocks entries
    mutable std::size_t flatBlocks = 0;
    bool open = false;  // the last entry is still adding its lines
  };
  void Follow(int id);
  MemoLines& Of(Memo memo) { return memo == Memo1 ? memo1_ : memo2_; }
  const MemoLines& Of(Memo memo) const { return memo == Memo1 ? memo1_ : memo2_; }
  MemoLines memo1_, memo2_;
  FixedDump dump1_, dump2_;
  Head head1_, head2_;
  EventDump event_;
  Stamp stamp_;
  Layout layout_;
  RxCrcCheck receivedCrc_;
};

}  // namespace devlink
