#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace shell {

// A caption as a screen reader speaks it: its line breaks ("\r", "\n") as single blanks.
QString SpokenCaption(const QString& caption);

// Makes a label one that shows a value: screen readers read the text it shows as its name,
// whoever sets that text and whenever (Qt reads the label's text while no name is set, and
// tells each change), and the caption of what it shows as its description. The text is shown
// as it stands, never as markup.
void ShowsValue(QLabel* label, const QString& caption);

// Names a control after the caption beside it: an edit, a combo box or a button takes the
// caption as its name; a label shows a value and takes the caption as its description.
void NameAfterCaption(QWidget* control, const QString& caption);

}  // namespace shell
