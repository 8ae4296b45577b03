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
}

DebugLog::Entry::Entry(DebugLog& log, Memo memo) : log_(log), memo_(memo), lines_(log.Mutable(memo)) {
  if (lines_.size() > kLineCap) {
    lines_.clear();  // its storage stays for the lines that follow
    emit log_.Cleared(memo);
  }
  from_ = lines_.size();
}

DebugLog::Entry::~Entry() {
  if (lines_.size() > from_) emit log_.LinesAdded(memo_, int(lines_.size() - from_));
}

void DebugLog::Add(Memo memo, const QStringList& lines) {
  Entry entry(*this, memo);
  entry.Lines() += lines;
}

void DebugLog::Clear(Memo memo) {
  Mutable(memo) = {};  // its storage too
  LastFixedDump(memo) = {};
  LastHead(memo) = {};
  if (memo == Memo2) event_ = {};
  emit Cleared(memo);
}

int DebugLog::EditNumber(Id edit, int fallback) const {
  bool ok = false;
  const int v = Text(edit).trimmed().toInt(&ok);
  return ok ? v : fallback;
}

}  // namespace devlink
