/*
 * Holds the state of the editor's controls and brings it to its starting values. One macro list
 * yields both the names given to the base class and the enum ids, so an id is also the position of
 * its name. Reset first blanks the controls and grids, then lays captions, default texts and
 * hidden controls over that; the constructor runs it, and a later call drops whatever was edited.
 */
#include "tm_record.h"

#include <utility>

namespace devices {

namespace {

// Each list entry expands to a string literal with a comma; the comma after the last one is
// allowed in a braced list.
QStringList ControlNames() {
#define TAVO_TM_NAME(name) QStringLiteral(#name),
  return {TAVO_TM_CONTROLS(TAVO_TM_NAME)};
#undef TAVO_TM_NAME
}

}  // namespace

TmRecord::TmRecord() : ControlRecord(ControlNames(), {QStringLiteral("SG_AnS"), QStringLiteral("SG_DiS")}) { Reset(); }

void TmRecord::Reset() {
  // Has to come before the defaults below, since it empties each text and shows each control and
  // would undo them.
  for (int id = 0; id < ControlCount; ++id) {
    SetText(id, {});
    SetChecked(id, false);
    SetItems(id, {});
    SetVisible(id, true);
    SetEnabled(id, true);
  }
  SG_AnS().ClearCells();
  SG_DiS().ClearCells();
  SG_AnS().SetColCount(7);
  // Row 0 belongs to no sensor: analog sensors 1 to 9 sit in the rows of the same number, where
  // TmSensorConfigured looks for them.
  SG_AnS().SetRowCount(10);
  SG_DiS().SetColCount(5);
  SG_DiS().SetRowCount(10);
  static const std::pair<Id, const char*> kCaptions[] = {
      {fTM, "Датчики телеметрии"}, {mSave, "Записать?"}, {N5, "Останов. модема"}, {mRead, "Чтение "},
      {mTemplate, "Шаблон"}, {N2, "Загрузить"}, {N3, "Сохранить"}, {mExit, "Выход"}, {leManu, "Организация"}, {leBran, "Адрес"}, {leEIC, "EIC"},
      {lCodW_Ed, "Код ввода"}, {lPersAcc, "Лицевой счет"}, {lNameMet, "Название счетчика"},
      {leSetPass_Adm, "Пароль"}, {chSetTM_IBM, "установка часов по компьютеру"}, {lData, "дата"},
      {lTime, "время"}, {lAn_Sens, "Аналоговые датчики"}, {lDis_Sens, "Дискретные датчики"},
      {lCurArc, "Оперативный архив"}, {leDel_CSV, "раздел.CSV"}, {leFlMeter, "Файл параметров счетчиков"},
      {seDel, "Делитель"}, {leQmaxW, "Макс. расход: Qmax(м.куб./час)"}, {leQminW, "Мин. расход: Qmin(м.куб./час)"},
      {leQtrnW, "Перех. расход: Qtrn(м.куб./час)"}, {leQtrsW, "Порог чувствит.:Qtrs(м.куб./час)"},
      {leKimpW, "Коэфф.преобраз.(имп./м.куб)"}, {leMeterW, "Показания счетчика(м.куб)"},
      {leNumMeterW, "Заводской номер счетчика"},
  };
  // Made once: a reset then assigns texts it already holds.
  static const QList<std::pair<Id, QString>> captions = [] {
    QList<std::pair<Id, QString>> out;
    for (const auto& [id, caption] : kCaptions) out.append({id, QString::fromUtf8(caption)});
    // Relies on leCurSens1 to leCurSens6 standing side by side in TAVO_TM_CONTROLS: k = 5 must
    // give leCurSens6.
    for (int k = 0; k < 6; ++k) out.append({Id(leCurSens1 + k), QStringLiteral("Дельта зап.датчик %1").arg(k + 1)});
    return out;
  }();
  for (const auto& [id, caption] : captions) SetCaption(id, caption);
  SetText(meContTm, QStringLiteral("09:00"));
  SetText(leDel_CSV, QStringLiteral(";"));
  for (Id loop : {lSens_1_0, lSens_1_1, lSens_2_0, lSens_2_1}) SetText(loop, QStringLiteral("0"));
  for (Id hidden : {mRead, leEIC, pMeterW, pCurArc, pIsens, lSens_1_0, lSens_1_1, lSens_2_0, lSens_2_1, wrStrAn_G,
                    lWinError, lStopMod})
    SetVisible(hidden, false);
  SetEnabled(leEIC, false);
  SetColour(lWinError, shell::ColourRole::Error);
  SetHint(chSetTM_IBM, QStringLiteral("при установленном флаге часы прибора \rсинхронизируются с часами компьютера"));
}

}  // namespace devices
