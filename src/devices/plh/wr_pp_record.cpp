/*
 * Holds the starting state of the PLH write window and its wording in three languages. The
 * constructor passes the control names to the base record and calls Reset, which clears the
 * controls, applies the language and then sets the defaults. ApplyLanguage can also be called
 * alone to change captions and hints while the entered texts stay. Control names and ids grow from
 * one macro list, so a position in one is a position in the other.
 */
#include "wr_pp_record.h"

#include <string_view>

#include "params/value_lists.h"
#include "shell/caption_tables.h"

namespace devices {

namespace {

using R = WrPpRecord;

// Turns each entry of TAVO_WRPP_CONTROLS into its name as text. The enum in the header expands the
// same list, so name number n belongs to id n, and a new control has to be added only to that
// list.
QStringList ControlNames() {
#define TAVO_WRPP_NAME(name) QStringLiteral(#name),
  return {TAVO_WRPP_CONTROLS(TAVO_WRPP_NAME)};
#undef TAVO_WRPP_NAME
}

// The views point at string literals, which live as long as the program, so the tables can be
// constexpr and own no text.
struct Text3 {
  R::Id id;
  std::u16string_view ua, ru, en;
};

// Language 1 takes the first text and 3 the third; 2 and all other numbers fall to the Russian
// one, so an unexpected value still gives a caption.
QString Pick(const Text3& t, int lang) { return QStringView(lang == 1 ? t.ua : lang == 3 ? t.en : t.ru).toString(); }

// Rows are applied by id, so their order is free. A control without a row gets no caption from
// here: lSerNum, for instance, receives its text in StartWrPpPLH.
constexpr Text3 kCaptions[] = {
    {R::TB_StopMod, u"Останов модему", u"Останов модема", u"Modem stop"},
    {R::TB_WrPP_PLH, u"Запис ПЛХ", u"Запись ПЛХ", u"PLH write"},
    {R::TB_Exit, u"Вихід", u"Выход", u"Exit"},
    {R::lStopMod, u"час відключення модему: ", u"время отключения модема: ", u"modem off time: "},
    {R::rb_Physical, u"Фізособи", u"Физлица", u"Individuals"},
    {R::rb_Communal, u"Комбут", u"Комбыт", u"Communal"},
    {R::lePhysicalScan, u"Особовий рахунок / Код вузла обліку", u"Лицевой счет / Код узла учета", u"Personal account / Metering node code"},
    {R::sbPhysicalScan, u"Пошук", u"Поиск", u"Search"},
    {R::leDel_CSV, u"розділ.CSV", u"раздел.CSV", u"CSV separator"},
    {R::leSetPass_Adm, u"ПАРОЛЬ АДМІНІСТРАТОР", u"ПАРОЛЬ АМИНИСТРАТОР", u"ADMINISTRATOR PASSWORD"},
    {R::leFlPhysical, u"Файл з параметрами фізосіб", u"Файл с параметрами физлиц", u"File of individuals"},
    {R::sbPhysical, u"Відкрити файл фізосіб", u"Открыть файл физлиц", u"Open the file of individuals"},
    {R::leFlCommunal, u"Файл з параметрами комбуту", u"Файл с параметрами  комбыта", u"File of communal customers"},
    {R::sbCommunal, u"Відкрити файл комбуту", u"Открыть файл комбыта", u"Open the file of communal customers"},
    {R::leFlMeter, u"Файл параметрів лічильників", u"Файл параметров счетчиков", u"Meter parameter file"},
    {R::sbMeter, u"Відкрити файл лічильників", u"Открыть файл счетчиков", u"Open the meter file"},
    {R::Label8, u"годинник ПЛХ", u"часы ПЛХ", u"PLH clock"},
    {R::chSetTM_IBM, u"встановлення годинника за комп'ютером", u"установка часов по компьютеру", u"set the clock from the computer"},
    {R::lDataTime, u"дата/час", u"дата/время", u"date/time"},
    {R::meDataC, u"дата", u"дата", u"date"},
    {R::meHour, u"час", u"время", u"time"},
    {R::meContTm, u"Контрактн. час(год) ", u"Контрактн. время(час) ", u"Contract time(hour) "},
    {R::cbWinterSum, u"Автоперехід З/Л", u"Автоперевод З/Л", u"Auto winter/summer"},
    {R::sSostMeter, u"Перевір параметри лічильника!!!", u"Проверь параметры счетчика!!!", u"Check the meter parameters!!!"},
    {R::cbTypeMeter, u"Тип лічильника", u"Тип счетчика", u"Meter type"},
    {R::cbTypeOutM, u"Вихід лічильника", u"Выход счетчика", u"Meter output"},
    {R::cbKimp, u"Коеф.перетвор.(імп./м.куб)", u"Коэфф.преобраз.(имп./м.куб)", u"Conversion factor(pulses/m3)"},
    {R::leQmax, u"Макс. витрата газу:Qmax(м.куб./год)", u"Макс. расход газа:Qmax(м.куб./час)", u"Max. gas flow:Qmax(m3/h)"},
    {R::leQmin, u"Мін. витрата газу:Qmin(м.куб./год)", u"Мин. расход газа:Qmin(м.куб./час)", u"Min. gas flow:Qmin(m3/h)"},
    {R::leQtrn, u"Перех. витрата газу:Qtrn(м.куб./год)", u"Перех. расход газа:Qtrn(м.куб./час)", u"Transit. gas flow:Qtrn(m3/h)"},
    {R::leQtrs, u"Поріг чутлив.:Qtrs(м.куб./год)", u"Порог чувствит.:Qtrs(м.куб./час)", u"Sensitivity:Qtrs(m3/h)"},
    {R::leMeter, u"Показання лічильника", u"Показания счетчика", u"Meter reading"},
    {R::cbTypeR, u"Типорозмір", u"Типоразмер", u"Size"},
    {R::ePLH_rMark, u"особовий рахунок / код вузла обліку", u"лицевой счет / код узла учета", u"personal account / metering node code"},
    {R::ePLH_Manu, u"клієнт / організація", u"клиент / организация", u"client / organisation"},
    {R::ePLH_Bran, u"адреса", u"адрес", u"address"},
    {R::EIC, u"EIC", u"EIC", u"EIC"},
    {R::ePLH_NumMeter, u"Заводський номер лічильника", u"Заводской номер счетчика", u"Meter serial number"},
    {R::lNumPLH, u"Прилад", u"Прибор", u"Device"},
    {R::lCurSost, u"Стан", u"Состояние", u"State"},
    {R::lValue, u"Значення", u"Значение", u"Value"},
    {R::lWinError, u"<-помилка запису", u"<-ошибка записи", u"<-write error"},
    {R::cbEditTab, u"Редактор", u"Редактор", u"Editor"},
};

// Only the three buttons have hints. The 33 seconds are plain text here and do not follow the
// number that ShowPlhStopSec shows.
constexpr Text3 kHints[] = {
    {R::TB_StopMod, u"тимчасовий останов модему\rна 33 сек", u"временный останов модема\rна 33 сек", u"temporary modem stop\rfor 33 s"},
    {R::TB_WrPP_PLH, u"Старт процесу запису параметрів ПЛХ", u"Старт процесса записи параметров ПЛХ", u"Start writing the PLH parameters"},
    {R::TB_Exit, u"Вихід з вікна", u"Выход из окна", u"Leave the window"},
};

// The rows of a table as the items of a combo box, in language lang.
QStringList TableItems(const shell::Lang3Table& table, int lang) {
  // The table's row order is kept, so an item's index is also its row in the table.
  QStringList items;
  for (int row = 0; row < table.Rows(); ++row) items << table.Text(row, lang);
  return items;
}

}  // namespace

// The base must know the names and the grid SG_PP before Reset runs, because Reset reaches the
// controls by id and clears that grid. Without an argument, Reset uses language 2.
WrPpRecord::WrPpRecord() : ControlRecord(ControlNames(), {QStringLiteral("SG_PP")}) { Reset(); }

void WrPpRecord::Reset(int lang) {
  // Ids run without gaps from 0 to ControlCount - 1, so a control added to the macro list is
  // cleared here too. The defaults must come after this loop, which would wipe them otherwise.
  for (int id = 0; id < ControlCount; ++id) {
    SetText(id, {});
    SetChecked(id, false);
    SetItems(id, {});
    SetItemIndex(id, -1);
    SetVisible(id, true);
    SetEnabled(id, true);
  }
  // The emptied grid starts with one column and two rows, whatever size the last list had.
  SG_PP().ClearCells();
  SG_PP().SetColCount(1);
  SG_PP().SetRowCount(2);
  // Set directly, as kCaptions has no row for the window itself.
  SetCaption(fWrPP_PLH, QString::fromUtf16(u"Запись группы параметров ПЛХ"));
  // Called after the loop because it fills the items of cbWinterSum, which the loop has just
  // emptied.
  ApplyLanguage(lang);
  // These items are built only here. ApplyLanguage does not rebuild them, so a later change of
  // language alone leaves them as they are.
  SetItems(cbKimp, TableItems(params::lists::PulseWeightNew, lang));
  SetText(cbKimp, QStringLiteral("100"));
  SetItems(cbTypeR, {QStringLiteral("G1,6"), QStringLiteral("G2,5"), QStringLiteral("G4"), QStringLiteral("G6")});
  SetText(leDel_CSV, QStringLiteral(";"));
  SetText(leMeter, QStringLiteral("0"));
  // The loop has unticked rb_Communal, so exactly one of the two list choices is on.
  SetChecked(rb_Physical, true);
  SetChecked(cbEditTab, false);
  // The loop made everything visible, so these are hidden afterwards. Of the two panels,
  // StartWrPpPLH shows pSetHand in hand mode and pSetFile in file mode.
  for (Id hidden : {lWinError, lStopMod, cbTypeR, pSetHand, pSetFile}) SetVisible(hidden, false);
  SetColour(lWinError, shell::ColourRole::Error);
  SetColour(lStopMod, shell::ColourRole::Error);
  SetColour(sSostMeter, shell::ColourRole::Error);
}

void WrPpRecord::ApplyLanguage(int lang) {
  // Only captions and hints change in these two passes; texts and ticks are left alone.
  for (const Text3& t : kCaptions) SetCaption(t.id, Pick(t, lang));
  for (const Text3& t : kHints) SetHint(t.id, Pick(t, lang));
  // The chosen text is read before the item list is replaced and written back afterwards, so that
  // the choice does not depend on what the new list does to it.
  const QString winter = Text(cbWinterSum);
  SetItems(cbWinterSum, TableItems(shell::OnOffTexts, lang));
  SetText(cbWinterSum, winter);
}

}  // namespace devices
