#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace params {

// The address dialog TAdrCr: the list text chosen when it last closed with a valid address.
struct AddressState {
  QString LastAdrText;
};

// The list file of the dialog and of the address editor, by the interface language
// (Work\uaFlAdrCr.000 in Ukrainian and English, Work\FlAdrCr.000 in Russian), and the lines
// the dialog creates it with.
QString AdrListPath(shell::AppContext& ctx);
QStringList DefaultAdrLines();

// The address of an entry text: the text before any "//", without blanks, as a whole
// number 1..14; 0 when it is none.
int AdrOfText(const QString& text);
// True when the text before any "//", without blanks, is a whole number 1..14; then the
// link's AdrCor and the saved address take it.
bool ParseAdrCor(shell::AppContext& ctx, const QString& text);

// The entries of the list file and the text to show: creates the file with its default
// lines when it is missing (no entries, the initial text).
struct AdrList {
  QStringList items;
  QString text;
};
AdrList LoadAdrList(shell::AppContext& ctx);

// Leaving the dialog with `text`: an invalid address shows the error and gives false (the
// dialog stays); a valid one resets the parameters window and is remembered.
bool AcceptAdrText(shell::AppContext& ctx, const QString& text);

}  // namespace params
