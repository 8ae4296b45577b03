#pragma once
#include <QStringList>
#include <QTime>
#include <array>
#include <functional>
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

  // Writes lines of an entry when the log is read.
  using Writer = std::function<void(QStringList& lines)>;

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
    // Ends the entry with the `count` lines that `write` appends when the log is first read
    // past the entry: a dump of a buffer logged at every chunk costs its bytes' copy until
    // the log is shown.
    void EndWith(qsizetype count, Writer write);

   private:
    DebugLog& log_;
    Memo memo_;
  };

  // Edit1, Edit2, Edit3 as whole numbers; a text that is none gives the fallback.
  int EditNumber(Id edit, int fallback) const;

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
  // An entry: its own lines own[from, to), then the `written` lines of write.
  struct Block {
    qsizetype from = 0, to = 0;
    Writer write;
    qsizetype written = 0;
    qsizetype Size() const { return to - from + written; }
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
  Stamp stamp_;
  Layout layout_;
  RxCrcCheck receivedCrc_;
};

}  // namespace devlink
