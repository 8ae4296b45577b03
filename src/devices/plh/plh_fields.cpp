/*
 * Holds the fixed tables that tie the field numbers 1 to 16 to parameter ids, controls and names.
 * A field number is a position: row n - 1 of both kFields and kNames belongs to field n, so a row
 * moved in one table must move in the other. The two predicates at the end repeat facts of the
 * same numbering and must follow such a change too.
 */
#include "plh_fields.h"

#include <array>

#include "shell/caption_tables.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

// The seventh entry, for example, makes field 7 write id 10 through LabeledEdit6 with the text of
// leQmax.
constexpr std::array<PlhField, kPlhFields> kFields = {{
    {47, "LabeledEdit12", -1},       {45, "LabeledEdit29", -1},  {44, "LabeledEdit28", -1},
    {46, "ComboBox2", R::cbTypeMeter}, {82, "leEIC", -1},          {15, "ComboBox9", R::cbKimp},
    {10, "LabeledEdit6", R::leQmax}, {9, "LabeledEdit5", R::leQmin}, {14, "LabeledEdit10", -1},
    {16, "MaskEdit1", -1},           {20, "MaskEdit3", R::meContTm}, {22, "ComboBox3", R::cbWinterSum},
    {12, "LabeledEdit8", R::leQtrn}, {13, "LabeledEdit9", R::leQtrs}, {80, "cbTypeM", R::cbTypeOutM},
    {11, "LabeledEdit7", R::leMeter},
}};

// One row per field, with the Ukrainian, Russian and English text in that order.
constexpr std::u16string_view kNames[] = {
    u"Лицьовий рахунок/Код підприємства", u"Лицевой счет/Код предприятия", u"Personal account/Enterprise code",
    u"Населений пункт/Підприємство", u"Населенный пункт/Предприятие", u"Locality/Enterprise",
    u"Адреса", u"Адрес", u"Address",
    u"Тип лічильника", u"Тип счетчика", u"Meter type",
    u"EIC", u"EIC", u"EIC",
    u"Коеф.перетвор.", u"Коэфф.преобраз.", u"Conversion factor",
    u"Макс. витрата газу", u"Макс. расход газа", u"Max. gas flow",
    u"Мін. витрата газу", u"Мин. расход газа", u"Min. gas flow",
    u"Номер лічильника", u"Номер счетчика", u"Meter number",
    u"Дата/Час", u"Дата/Время", u"Date/Time",
    u"Контрактн. час", u"Контрактн. время", u"Contract time",
    u"Автоперехід З/Л", u"Автоперевод З/Л", u"Auto winter/summer",
    u"Перех. витрата газу", u"Перех. расход газа", u"Transit. gas flow",
    u"Поріг чутлив.", u"Порог чувствит.", u"Sensitivity",
    u"Вихід лічильника", u"Выход счетчика", u"Meter output",
    u"Показання лічильника", u"Показания счетчика", u"Meter reading",
};
const shell::Lang3Table kNameTab{kNames};

// Fields 1 and 2 in the list: individuals, then the communal list.
constexpr std::u16string_view kListNames[] = {
    u"Особистий рахунок", u"Лицевой счет", u"Personal account",
    u"Код підприємства", u"Код предприятия", u"Company code",
    u"Населений пункт", u"Населенный пункт", u"Locality",
    u"Підприємство", u"Предприятие", u"Company",
};
const shell::Lang3Table kListNameTab{kListNames};

}  // namespace

// Field 0 or 17 gives an index outside the array, and at() then throws instead of reading past the
// table.
const PlhField& PlhFieldOf(int field) { return kFields.at(size_t(field - 1)); }

QString PlhFieldName(int field, int lang) { return kNameTab.Text(field - 1, lang); }

QString PlhListName(int field, int lang, bool nasList) {
  // The rows alternate between the two list kinds: field 1 takes row 0 or 1, field 2 takes row 2
  // or 3, the even row being that of individuals.
  if (field == 1 || field == 2) return kListNameTab.Text(2 * (field - 1) + (nasList ? 0 : 1), lang);
  return PlhFieldName(field, lang);
}

// These are the fields with source -1 in kFields, apart from the clock.
bool IsSubscriberField(int field) { return field == 1 || field == 2 || field == 3 || field == 5 || field == 9; }

// Field 4 is among the texts although it comes from cbTypeMeter, not from the subscriber.
bool IsText32Field(int field) { return field >= 1 && field <= 5; }

}  // namespace devices
