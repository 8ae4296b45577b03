/*
 * Keeps two logs whose dump lines can be written as late as the first read. An entry opens a
 * block, collects its own lines and may hand over a writer with a promised line count; closing it
 * counts and announces the lines. Reading then turns the closed blocks into one flat list, going
 * on from where the last read stopped. A copy of the boxes' state follows the record's change
 * signal.
 */
#include "debug_log.h"

#include <utility>

namespace devlink {
namespace {

QStringList ControlNames() {
#define TAVO_DEBUG_NAME(name) QStringLiteral(#name),
  return {TAVO_DEBUG_CONTROLS(TAVO_DEBUG_NAME)};
#undef TAVO_DEBUG_NAME
}

}  // namespace

DebugLog::DebugLog(QObject* parent) : ControlRecord(ControlNames(), {}, parent) {
  const std::pair<Id, const char16_t*> captions[] = {
      {TDebug_RS, u"ОТЛАДЧИК RS-232"}, {Label3, u"ОТЛАДЧИК RS-232"}, {GroupBox1, u"УСТАНОВКИ"},
      {Label1, u"ПЕРЕДАЧА"},           {Label2, u"ПРИЕМ"},          {CheckBox1, u"к. б / HEX "},
      {CheckBox2, u"СИМ"},             {CheckBox3, u"ВРЕМЯ"},       {CheckBox4, u"к. б / HEX "},
      {CheckBox5, u"СИМ"},             {CheckBox6, u"ВРЕМЯ"},       {CheckBox9, u"Ф"},
      {CheckBox7, u"ИНВ"},             {Button1, u"LPT/пуск"},      {Button2, u"LPT/стоп"},
      {GroupBox2, u"ПЕРЕДАЧА"},        {GroupBox3, u"ПРИЕМ"},       {N2, u"СБРОС ЭКРАНОВ"},
      {N1, u"ВЫХОД"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));
  for (Id on : {CheckBox1, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox9, CheckBox7}) SetChecked(on, true);
  SetText(Edit3, QStringLiteral("32"));
  SetText(Edit1, QStringLiteral("0"));
  SetText(Edit2, QStringLiteral("511"));
  // The key dump's controls wait for the window to find the dump served (KeyDumpHooks).
  for (Id off : {CheckBox7, Button1, Button2, Edit1, Edit2}) SetEnabled(off, false);
  // Fills the copy once from the values set above, since the signal is connected only afterwards.
  for (int id = 0; id < ControlCount; ++id) Follow(id);
  connect(this, &ControlRecord::Changed, this, &DebugLog::Follow);
}

void DebugLog::Follow(int id) {
  if (id < 0 || id >= ControlCount) return;
  layout_.checked[std::size_t(id)] = Checked(id);
  if (id == Edit3) {
    const int perLine = EditNumber(Edit3, kDefaultPerLine);
    layout_.perLine = perLine < 1 ? kDefaultPerLine : perLine;
  }
}

DebugLog::Entry::Entry(DebugLog& log, Memo memo) : log_(log), memo_(memo) {
  MemoLines& m = log.Of(memo);
  // The cap is tested before the entry's lines come: a log of 300 lines still takes them, one of
  // 301 is emptied first.
  if (m.count > kLineCap) {
    m.own.clear();  // its storage stays for the lines that follow
    m.blocks.clear();
    m.count = 0;
    m.flat.clear();
    m.flatBlocks = 0;
    emit log_.Cleared(memo);
  }
  Block& b = m.blocks.emplace_back();
  b.from = b.to = m.own.size();
  m.open = true;
}

QStringList& DebugLog::Entry::Lines() { return log_.Of(memo_).own; }

// The count must equal the lines the writer appends, because it is added and announced before the
// writer runs.
void DebugLog::Entry::EndWith(qsizetype count, Writer write) {
  MemoLines& m = log_.Of(memo_);
  Block& b = m.blocks.back();
  b.to = m.own.size();
  b.write = std::move(write);
  b.written = count;
}

DebugLog::Entry::~Entry() {
  MemoLines& m = log_.Of(memo_);
  Block& b = m.blocks.back();
  if (!b.write) b.to = m.own.size();
  // Closed before the signal, so that a slot reading the log already gets this entry.
  m.open = false;
  const qsizetype added = b.Size();
  if (added == 0) {
    m.blocks.pop_back();
    return;
  }
  m.count += added;
  emit log_.LinesAdded(memo_, int(added));
}

const QStringList& DebugLog::Lines(Memo memo) const {
  const MemoLines& m = Of(memo);
  // An open last entry is left out, its end not being settled yet: with 5 blocks and the last
  // open, reading stops after 4. The kept index makes each writer run once.
  for (const std::size_t closed = m.blocks.size() - (m.open ? 1 : 0); m.flatBlocks < closed; ++m.flatBlocks) {
    const Block& b = m.blocks[m.flatBlocks];
    m.flat.append(m.own.sliced(b.from, b.to - b.from));
    if (b.write) b.write(m.flat);
  }
  return m.flat;
}

void DebugLog::Add(Memo memo, const QStringList& lines) {
  Entry entry(*this, memo);
  entry.Lines() += lines;
}

void DebugLog::Clear(Memo memo) {
  Of(memo) = {};  // its storage too
  if (memo == Memo2) receivedCrc_ = {};
  emit Cleared(memo);
}

int DebugLog::EditNumber(Id edit, int fallback) const {
  bool ok = false;
  const int v = Text(edit).trimmed().toInt(&ok);
  return ok ? v : fallback;
}

}  // namespace devlink
