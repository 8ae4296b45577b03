#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

// Captions of TCorrect in the three interface languages. Rows are used through these
// routines only; `lang` is LangUI (1 Ukrainian, 2 Russian, 3 English).

// Writes the texts of the UI language onto the record: menu items, labels, edit labels,
// buttons, radio buttons, notebook pages (the notebook's items), tool-button hints and the
// window's caption (control "Correct", the window instance). Refills the combo lists first. Sets texts only.
void SetCorCaptions(shell::AppContext& ctx);
void SetPlhCaptions(shell::AppContext& ctx);
// The Russian design captions and the design visibility of the menu items.
class CorrectRecord;
void ApplyDesignCaptions(CorrectRecord& rec);

}  // namespace params
