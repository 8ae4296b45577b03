/*
 * Sets the starting state of the exchange window's controls and keeps the window's coloured log.
 * The constructor hands the base record the control names and then fills in captions, items and
 * hidden or disabled states, partly from literals and partly from a message table. Log lines are
 * stored here and announced by signal, so a view can replay the stored lines first and follow the
 * signals afterwards. Debug output goes through DebugLogLine, which drops the text unless the
 * record's ready flag and its debug box are both set.
 */
#include "rs_newc_record.h"

#include <utility>

#include "shell/device_caps.h"

namespace archives {
namespace {

constexpr int kRussian = 2;  // the window's design-time language; its start relabels it

QString Msg(int row) { return shell::MsgTab3.Text(row, kRussian); }

// The macro turns each control into its quoted name plus a comma. The Id enum is expanded from the
// same list, so the position of a name here equals its Id; both must keep coming from that one
// list.
QStringList ControlNames() {
#define TAVO_RSNEWC_NAME(name) QStringLiteral(#name),
  return {TAVO_RSNEWC_CONTROLS(TAVO_RSNEWC_NAME)};
#undef TAVO_RSNEWC_NAME
}

}  // namespace

RsNewCRecord::RsNewCRecord(QObject* parent) : ControlRecord(ControlNames(), {QStringLiteral("SG_ArcLG")}, parent) {
  for (Id hidden : {TB_RS_NC, pWinCorr, pWinPar, lTM_Stop, chDebug, lbFileDRN})
    SetVisible(hidden, false);
  SetEnabled(lbFileDRN, false);
  SetCaption(fRS_NewC, QStringLiteral("Обмен с корректором"));
  SetItems(ComboBox_TypeMesk, {QStringLiteral("ТАВО-1.01Н"), QStringLiteral("ТАВО-2.01Н"), QStringLiteral("ЖЛР-1.01Н"),
                               QStringLiteral("ЖЛР-2.01Н"), QStringLiteral("ЖЛТ-1.01Н"), QStringLiteral("ЖЛТ-2.01Н"),
                               QStringLiteral("ЖЛУ-1.01Н"), QStringLiteral("ЖЛУ-2.01Н"), QStringLiteral("ПЛХ-2.01Н")});
  SetCaption(CheckBox_Look, Msg(15));
  SetCaption(Edit_SerNum, QStringLiteral("серийный №"));
  SetCaption(BitBtn_Look, QStringLiteral("Поиск"));
  SetCaption(lViewCor, Msg(19));
  SetCaption(lTM_Stop, Msg(16));
  SetCaption(pSelectArc, Msg(17));
  SetCaption(Label1, Msg(18));
  SetCaption(gbSetPass, Msg(20));
  SetCaption(gbChPass, Msg(21));
  SetColour(lTelemetry, shell::ColourRole::Ok);
  const QString selCaptions[14] = {
      QStringLiteral("Программируемые параметры"), QStringLiteral("Групповой опрос"), Msg(22), Msg(23), Msg(26),
      QStringLiteral("Архив внештатный суточный"), Msg(28), QStringLiteral("Контроль запись параметров газа"),
      QStringLiteral("Контроль, коррекция текущего времени"), Msg(25), QStringLiteral("Замер"), Msg(29),
      QStringLiteral("Архив внештатный часовой"), QString()};
  // The captions are in code order, like SelBoxes(). Code 13 (cbDoPP) gets an empty one.
  for (int code = 0; code < 14; ++code) SetCaption(SelBoxes()[static_cast<size_t>(code)], selCaptions[code]);
  static const char* const kLevelCaptions[5] = {"ОПЕРАТОР А ", "ОПЕРАТОР B", "ОПЕРАТОР C", "АДМИНИСТР.", "ПОВЕРИТЕЛЬ"};
  for (int level = 0; level < 5; ++level) {
    // Id arithmetic: the five leSetPass_ controls, and likewise the five leChPass_ ones, must stay
    // adjacent and in this order in the control list. Level 3, for example, is leSetPass_A + 3 =
    // leSetPass_Adm and gets the fourth caption.
    SetCaption(Id(leSetPass_A + level), QString::fromUtf8(kLevelCaptions[level]));
    SetCaption(Id(leChPass_A + level), QString::fromUtf8(kLevelCaptions[level]));
  }
  SetCaption(leRepetPass, Msg(40));
  SetEnabled(leRepetPass, false);
  SetText(curEdit_Break, QStringLiteral("XXX"));
  SetCaption(lBreak, Msg(44));
  SetText(Edit_Break, QStringLiteral("30"));
  SetCaption(saveBreak, Msg(43));
  static const std::pair<Id, const char*> kButtons[] = {
      {TB_rdSelCorr, "Выборочное чтение"}, {TB_rdPPar, "Параметры"},  {TB_rdDRN, "Чтение ДРН"},
      {TB_rdFile, "Из файла"},             {TB_Exit, "Выход"},        {TB_WrPP_PLH, "Запись параметров"},
      {tbTM, "Телеметрия"},                {TB_StopMod, "Стоп модем"}, {TB_CallUp, "Вызов"},
      {TB_ClosePhone, "СБРОС МОД"},        {TB_EditPhone, "Телефоны"}, {tbModem, "Модем"},
      {TB_InitRS, "Установки"},            {TB_Help, "Справка"},      {sbReport, "Отчёт"},
      {SB_Beg, "В начало"},                {SB_End, "В конец"},      {ToolButton10, "КРОНАВЕ"}};
  for (const auto& [id, caption] : kButtons) SetCaption(id, QString::fromUtf8(caption));
  for (Id hidden : {TB_WrPP_PLH, tbTM, TB_StopMod, pModWaitTM, pDeb}) SetVisible(hidden, false);
}

// The position in the array is the data-set code, so the order matters here and has to match
// selCaptions: code 3 is cbArcDay and code 5 is cbArcAlarmD.
const std::array<RsNewCRecord::Id, 14>& RsNewCRecord::SelBoxes() {
  static const std::array<Id, 14> boxes = {cbPPar,      cbGroupQuery,  cbArcHour,  cbArcDay, cbArcMon,
                                           cbArcAlarmD, cbArcOper,     cbContrWrGas, cbContrWrTime,
                                           cbArcChang,  cbMeas,        cbSpec,     cbArcAlarmH, cbDoPP};
  return boxes;
}

// The line is stored before the signal goes out, so a receiver that reads Log() already finds it
// there.
void RsNewCRecord::AppendLog(LogColour colour, const QString& text) {
  log_.append({colour, text});
  emit LogAppended(log_.last());
}

void RsNewCRecord::ClearLog() {
  log_.clear();
  emit LogCleared();
}

bool DebugLogOn(const RsNewCRecord& rec) { return rec.RS_NewCReady && rec.Checked(RsNewCRecord::chDebug); }

void DebugLogLine(RsNewCRecord& rec, int kind, const QString& text) {
  if (!DebugLogOn(rec)) return;
  LogColour colour;
  switch (kind) {
    case 0: colour = LogColour::Maroon; break;
    case 1: colour = LogColour::Green; break;
    case 2: colour = LogColour::Red; break;
    case 4: colour = LogColour::Fuchsia; break;
    case 5: colour = LogColour::MoneyGreen; break;
    // Kind 3, like a number outside 0..5, has no colour and leaves the log unchanged.
    default: return;
  }
  rec.AppendLog(colour, text);
}

}  // namespace archives
