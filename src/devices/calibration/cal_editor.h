#pragma once
#include <QString>

namespace shell {
class AppContext;
class ControlRecord;
}

namespace devices {

// The cell under edit and what the editor shows.
struct CalEditState {
  QString EditText;
  QString RangeLabel;
  int col = 0;
  int row = 0;
};

// Mouse-up or a key on a JLR grid: the editor for its current cell; the cell takes the text
// it gives back (unchanged after Esc), and Kq and "%" of the row are kept in step.
void EditJlrCell(shell::AppContext& ctx, const QString& grid, int col, int row);

// The editor's keys: Enter takes a number (true: the editor closes), anything else stays;
// Esc closes without a change.
bool EditorEnter(shell::AppContext& ctx, const QString& typed);
// The editor's text is a number (shown in the window text colour, else red).
bool EditorTextValid(const QString& typed);

}  // namespace devices
