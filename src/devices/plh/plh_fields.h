#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The 16 values a PLH device receives in one run, numbered 1..16 in the order they are
// written: the parameter id of the new link, the control of the parameters window TCorrect
// that receives the value (field 10: MaskEdit1 with the date, MaskEdit2 with the time) and
// the control of the group write window it comes from (-1: subscriber field or clock).
struct PlhField {
  int id;
  const char* corControl;
  int source;
};
inline constexpr int kPlhFields = 16;
inline constexpr int kPlhDateField = 10;
const PlhField& PlhFieldOf(int field);

// The field's name in messages, in language lang (LangUI).
QString PlhFieldName(int field, int lang);
// The name in the written-parameter list: fields 1 and 2 are named by the list kind.
QString PlhListName(int field, int lang, bool nasList);

// Fields 1, 2, 3, 5 and 9 come from the subscriber (FieldTextPLH).
bool IsSubscriberField(int field);
// Fields 1 to 5 are texts of at most 32 characters.
bool IsText32Field(int field);

}  // namespace devices
