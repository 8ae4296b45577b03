#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The value field 1..16 is written with: fields 1, 2, 3, 5 and 9 from FieldTextPLH, the
// others from the group write window's control; field 10 is the date and time ("dd.MM.yyyy
// HH:mm"), the computer's with chSetTM_IBM ticked, else meDataC and meHour.
QString PlhFieldValue(shell::AppContext& ctx, int field);

// Every field but the clock checked as its write would check it (at most 32 characters for
// the texts of fields 1 to 5, then the range check of its id): the first bad one is named in
// an error box, a text with its length, and the answer is false, so a refused set is never
// written in part and no text is stored short.
bool CheckAllFieldsPLH(shell::AppContext& ctx);

// tWrkWrPPar: field PlhFieldIdx into its control of the parameters window and written
// (field 10 writes id 16 with the clock already in MaskEdit1 and MaskEdit2). PlhWritePending
// is raised for a write that went out; a value the checks refuse leaves it clear.
void WriteFieldPLH(shell::AppContext& ctx);

// In range for id (floats and whole numbers by the dictionary's limits): the progress line shown ("запись " + caption + " зн:", the value, an
// empty one as "0") and the single-parameter write started; else the "Ошибка набора" box and
// nothing written. True when the write was started.
bool WrFieldCheckedPLH(shell::AppContext& ctx, const QString& value, int id, const QString& caption);

// tPassAdm: the five password levels cleared, the fourth (administrator) set, and id 53
// written with leSetPass_Adm; the password goes to the device only.
void WritePasswordPLH(shell::AppContext& ctx);

}  // namespace devices
