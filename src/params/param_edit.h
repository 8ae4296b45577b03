#pragma once
#include <QString>

#include "correct_record.h"

namespace shell {
class AppContext;
}

namespace params {

constexpr int kKeyEnter = 13;
constexpr int kKeyF5 = 116;
constexpr int kParamPages = 9;

struct EditState {
  int LastKey = 0;  // key code of the last key-down in a parameter edit
};

// The dictionary id a parameter control of TCorrect writes; 0 for other controls.
int EditIdOf(Ctl control);
// Key-down in a parameter control (the window's key handlers call it with the control):
// F5 moves to the next page, Enter writes the value (or re-reads it when the control is
// locked). True when the control is a parameter control.
bool OnParamEditKey(shell::AppContext& ctx, Ctl control, int key);
// Key-up: colours an open numeric edit by its range check and fills empty date and time
// masks.
void OnParamEditKeyUp(shell::AppContext& ctx, Ctl control);
// The common routine: checks, confirmation and the write of `text` for `id`.
void ParamKeyDown(shell::AppContext& ctx, int key, const QString& text, const QString& caption, int id);

}  // namespace params
