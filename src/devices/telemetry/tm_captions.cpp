/*
 * Puts the telemetry editor's texts into its controls in the interface language. Most captions
 * come from the shared table CapTabDevices through the pairs in kCaps, and the rest are given in
 * place. The language is read at the call, so a language change shows up after calling
 * SetTmCaptions again.
 */
#include "tm_captions.h"

#include "params/lang_text.h"
#include "params/value_lists.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "tm_record.h"

namespace devices {

namespace {

using R = TmRecord;

struct CapRow {
  R::Id id;
  int row;  // of CapTabDevices
};

// Each pair names its table row outright, so the order of the pairs is free, but a row inserted in
// CapTabDevices shifts the captions after it. Rows 7 and 26 are not used here: cbTypeMeter takes
// row 8 right after mExit with row 6.
constexpr CapRow kCaps[] = {
    {R::mSave, 0},      {R::N5, 1},          {R::mRead, 2},       {R::mTemplate, 3},   {R::N2, 4},
    {R::N3, 5},         {R::mExit, 6},       {R::cbTypeMeter, 8},
    {R::leDel_CSV, 9},  {R::leFlMeter, 10},  {R::pIsens, 11},     {R::leSetPass_Adm, 12}, {R::leEIC, 13},
    {R::meContTm, 14},  {R::cbWinterSum, 15}, {R::leManu, 16},    {R::leBran, 17},     {R::lCodW_Ed, 18},
    {R::lPersAcc, 19},  {R::chSetTM_IBM, 20}, {R::lData, 21},     {R::lTime, 22},      {R::cbDis_Sens, 23},
    {R::lAn_Sens, 24},  {R::lDis_Sens, 25},
    {R::lCurArc, 27},   {R::leCurSens1, 28}, {R::leCurSens2, 29}, {R::leCurSens3, 30}, {R::leCurSens4, 31},
    {R::leCurSens5, 32}, {R::leCurSens6, 33}, {R::cbTypeOutM, 34}, {R::seDel, 35},     {R::leQmaxW, 36},
    {R::leQminW, 37},   {R::leQtrnW, 38},    {R::leQtrsW, 39},
};

}  // namespace

void SetTmCaptions(shell::AppContext& ctx, TmRecord& tm) {
  const int lang = ctx.shell.LangUI;
  tm.SetCaption(R::fTM, params::LangText(ctx, "Датчики телеметрії", "Датчики телеметрии", "Telemetry sensors"));
  for (const CapRow& c : kCaps) tm.SetCaption(c.id, shell::CapTabDevices.Text(c.row, lang));
  tm.SetCaption(R::lNameMet, params::LangText(ctx, "Назва лічильника", "Название счетчика", "Meter name"));
  tm.SetCaption(R::leKimpW, params::LangText(ctx, "Коефіцієнт перетворення (імп./м.куб)",
                                             "Коэфф.преобраз.(имп./м.куб)", "Conversion coefficient (imp./m.cube)"));
  tm.SetCaption(R::leMeterW, params::LangText(ctx, "Показання лічильника (м.куб)", "Показания счетчика(м.куб)",
                                              "Meter readings (m.cube)"));
  tm.SetCaption(R::leNumMeterW, params::LangText(ctx, "Заводський номер лічильника", "Заводской номер счетчика",
                                                 "Factory number of the meter"));
  // The order of the items sets their indexes: ON is 0 and OFF is 1, in every language.
  tm.SetItems(R::cbWinterSum, {params::LangText(ctx, "ВКЛ.", "ВКЛ.", "ON"), params::LangText(ctx, "ВИМК.", "ВЫКЛ.", "OFF")});
  // These two items are the same in all languages, so they bypass LangText.
  tm.SetItems(R::cbTypeOutM, {QStringLiteral("НЧ"), QStringLiteral("ВЧ")});
  tm.SetItems(R::cbCurArc, params::ListTexts(params::lists::ArcWrMode7, lang));
}

}  // namespace devices
