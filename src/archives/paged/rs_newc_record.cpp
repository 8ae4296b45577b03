#include "rs_newc_record.h"

#include <utility>

namespace archives {
namespace {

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
  static const char* const kSelCaptions[14] = {
      "Программируемые параметры", "Групповой опрос", "Часовой архив", "Суточный архив", "Месячный архив",
      "Архив внештатный суточный", "Оперативный архив", "Контроль запись параметров газа",
      "Контроль, коррекция текущего времени", "Архив вмешательств", "Замер", "Спец архив",
      "Архив внештатный часовой", ""};
  for (int code = 0; code < 14; ++code) SetCaption(SelBoxes()[static_cast<size_t>(code)], QString::fromUtf8(kSelCaptions[code]));
  static const char* const kLevelCaptions[5] = {"ОПЕРАТОР А ", "ОПЕРАТОР B", "ОПЕРАТОР C", "АДМИНИСТР.", "ПОВЕРИТЕЛЬ"};
  for (int level = 0; level < 5; ++level) {
    SetCaption(Id(leSetPass_A + level), QString::fromUtf8(kLevelCaptions[level]));
    SetCaption(Id(leChPass_A + level), QString::fromUtf8(kLevelCaptions[level]));
  }
  SetCaption(leRepetPass, QStringLiteral("Повтор пароля"));
  SetEnabled(leRepetPass, false);
  SetText(curEdit_Break, QStringLiteral("XXX"));
  SetCaption(lBreak, QStringLiteral("Время до разрыва\nсоединения после\nопроса (сек)"));
  SetText(Edit_Break, QStringLiteral("30"));
  SetCaption(saveBreak, QStringLiteral("СОХРАНИТЬ"));
  static const std::pair<Id, const char*> kButtons[] = {
      {TB_rdSelCorr, "Выборочное чтение"}, {TB_rdPPar, "Параметры"},  {TB_rdDRN, "Чтение ДРН"},
      {TB_rdFile, "Из файла"},             {TB_Exit, "Выход"},        {TB_WrPP_PLH, "Запись параметров"},
      {tbTM, "Телеметрия"},                {TB_StopMod, "Стоп модем"}, {TB_CallUp, "Вызов"},
      {TB_ClosePhone, "СБРОС МОД"},        {TB_EditPhone, "Телефоны"}, {tbModem, "Модем"},
      {TB_InitRS, "Установки"},            {TB_Help, "Справка"},      {sbReport, "Отчёт"},
      {SB_Beg, "В начало"},                {SB_End, "В конец"}};
  for (const auto& [id, caption] : kButtons) SetCaption(id, QString::fromUtf8(caption));
  for (Id hidden : {TB_WrPP_PLH, tbTM, TB_StopMod, pModWaitTM, pDeb}) SetVisible(hidden, false);
}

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
  if (!rec.RS_NewCReady || !rec.Checked(RsNewCRecord::chDebug)) return;
  LogColour colour;
  switch (kind) {
    case 0: colour = LogColour::Maroon; break;
    case 1: colour = LogColour::Green; break;
    case 2: colour = LogColour::Red; break;
    case 4: colour = LogColour::Fuchsia; break;
    case 5: colour = LogColour::MoneyGreen; break;
    default: return;
  }
  rec.AppendLog(colour, text);
}

}  // namespace archives
