/*
 * Gives the controls of the exchange window their initial state and keeps its coloured log.
 * AppendLog and ClearLog change the stored list first and then emit a signal, so a view can follow
 * the log entry by entry. DebugLogLine is the filtered way into the same log, for lines wanted
 * only while debugging.
 */
#include "rs_newc_record.h"

namespace archives {
namespace {

QStringList ControlNames() {
// The control list is an X-macro: this macro is applied to each entry, and # turns the identifier
// into its text, so the names stay in step with the list.
#define TAVO_RSNEWC_NAME(name) QStringLiteral(#name),
  return {TAVO_RSNEWC_CONTROLS(TAVO_RSNEWC_NAME)};
#undef TAVO_RSNEWC_NAME
}

}  // namespace

RsNewCRecord::RsNewCRecord(QObject* parent) : ControlRecord(ControlNames(), {QStringLiteral("SG_ArcLG")}, parent) {
  for (Id hidden : {TB_RS_NC, pWinCorr, pWinPar, lTM_Stop, chDebug, lbFileDRN})
    SetVisible(hidden, false);
  SetEnabled(lbFileDRN, false);
  SetItems(ComboBox_TypeMesk, {QStringLiteral("ТАВО-1.01Н"), QStringLiteral("ТАВО-2.01Н"), QStringLiteral("ЖЛР-1.01Н"),
                               QStringLiteral("ЖЛР-2.01Н"), QStringLiteral("ЖЛТ-1.01Н"), QStringLiteral("ЖЛТ-2.01Н"),
                               QStringLiteral("ЖЛУ-1.01Н"), QStringLiteral("ЖЛУ-2.01Н"), QStringLiteral("ПЛХ-2.01Н")});
  SetCaption(CheckBox_Look, QStringLiteral("поиск прибора"));
  SetCaption(Edit_SerNum, QStringLiteral("серийный №"));
  SetCaption(BitBtn_Look, QStringLiteral("Поиск"));
  SetCaption(lViewCor, QStringLiteral("Опрашиваемые приборы"));
  SetCaption(lTM_Stop, QStringLiteral("время отключения модема: "));
  SetCaption(pSelectArc, QStringLiteral("Флаги выборочного опроса"));
  SetColour(lTelemetry, shell::ColourRole::Ok);
  // Indexed by data-set code and parallel to SelBoxes: code 2 is the hourly archive here and
  // cbArcHour there. Code 13, cbDoPP, has no caption.
  static const char* const kSelCaptions[14] = {
      "Программируемые параметры", "Групповой опрос", "Часовой архив", "Суточный архив", "Месячный архив",
      "Архив внештатный суточный", "Оперативный архив", "Контроль запись параметров газа",
      "Контроль, коррекция текущего времени", "Архив вмешательств", "Замер", "Спец архив",
      "Архив внештатный часовой", ""};
  for (int code = 0; code < 14; ++code) SetCaption(SelBoxes()[static_cast<size_t>(code)], QString::fromUtf8(kSelCaptions[code]));
}

// The position in the array is the data-set code. The array is static, so the returned reference
// stays valid.
const std::array<RsNewCRecord::Id, 14>& RsNewCRecord::SelBoxes() {
  static const std::array<Id, 14> boxes = {cbPPar,      cbGroupQuery,  cbArcHour,  cbArcDay, cbArcMon,
                                           cbArcAlarmD, cbArcOper,     cbContrWrGas, cbContrWrTime,
                                           cbArcChang,  cbMeas,        cbSpec,     cbArcAlarmH, cbDoPP};
  return boxes;
}

void RsNewCRecord::AppendLog(LogColour colour, const QString& text) {
  log_.append({colour, text});
  emit LogAppended(log_.last());
}

void RsNewCRecord::ClearLog() {
  log_.clear();
  emit LogCleared();
}

void DebugLogLine(RsNewCRecord& rec, int kind, const QString& text) {
  // Lines are dropped, not kept for later, while the window is not ready or the debug box is
  // unticked.
  if (!rec.RS_NewCReady || !rec.Checked(RsNewCRecord::chDebug)) return;
  LogColour colour;
  switch (kind) {
    case 0: colour = LogColour::Maroon; break;
    case 1: colour = LogColour::Green; break;
    case 2: colour = LogColour::Red; break;
    case 4: colour = LogColour::Fuchsia; break;
    case 5: colour = LogColour::MoneyGreen; break;
    // A kind without a colour, 3 among them, logs nothing.
    default: return;
  }
  rec.AppendLog(colour, text);
}

}  // namespace archives
