/*
 * Builds the editor's control record from one macro list, which yields both the Id enumerators and
 * the control names, so an Id indexes its own name. The constructor adds the captions and ends in
 * Reset, which gives the state, colour and texts of a new window.
 */
#include "gas_editor_record.h"

namespace database {
namespace {

QStringList ControlNames() {
#define TAVO_EDGAS_NAME(name) QStringLiteral(#name),
  return {TAVO_EDGAS_CONTROLS(TAVO_EDGAS_NAME)};
#undef TAVO_EDGAS_NAME
}

}  // namespace

EdGasRecord::EdGasRecord() : ControlRecord(ControlNames()) {
  const std::pair<Id, const char16_t*> captions[] = {
      {TfEd_Gas, u"Состав газа"},
      {DBText_NameGas, u"Газ"},
      {DBNavigator_Gas, u"Навигатор"},
      {LabeledEdit_NameGas, u"Название"},
      {LabeledEdit_DenGas, u"Плотность газа, кг/м3"},
      {LabeledEdit_COgas, u"Концентрация CO2, %"},
      {LabeledEdit_Ngas, u"Концентрация N2, %"},
      {BitBtn_NewGas, u"Добавить"},
      {BitBtn_DelGas, u"Удалить"},
      {BitBtn_ChGas, u"Изменить"},
      {BitBtn_Esc, u"Отмена"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf16(caption));
  Reset();
}

void EdGasRecord::Reset() {
  for (int id = 0; id < ControlCount; ++id) {
    SetEnabled(id, true);
    SetColour(id, shell::ColourRole::Normal);
  }
  // Captions are not touched here, since only the constructor sets them.
  for (Id edit : {DBText_NameGas, LabeledEdit_NameGas, LabeledEdit_DenGas, LabeledEdit_COgas, LabeledEdit_Ngas})
    SetText(edit, {});
}

}  // namespace database
