#pragma once
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace reports {

#define TAVO_PAGE_PRINT_CONTROLS(X)                                                              \
  X(TPagePrint) X(Label1) X(GroupBox1) X(Label6) X(StaticText1) X(Label8) X(StaticText2) X(BitBtn1) \
  X(BitBtn_FreeMono) X(Label7) X(SpinEdit2) X(Label4) X(SpinEdit3) X(Label5) X(SpinEdit4) X(Label2) \
  X(RadioButton1) X(RadioButton2) X(Panel3) X(Label3) X(RadioButton3) X(RadioButton4) X(N1) X(N2)  \
  X(Timer1)

// The record of the page set-up window TPagePrint: margins in the spin edits (texts of 0..20),
// the report font in two static texts, the source of the report totals, the never shown
// report-language panel and the menu.
class PagePrintRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_PAGE_PRINT_ID(name) name,
  enum Id : int { TAVO_PAGE_PRINT_CONTROLS(TAVO_PAGE_PRINT_ID) ControlCount };
#undef TAVO_PAGE_PRINT_ID

  PagePrintRecord();

 signals:
  void CloseRequested();
};

// Timer1 of the window, once: captions of the interface language, the language panel hidden,
// the controls loaded from the page set-up.
void PagePrintInit(shell::AppContext& ctx);
// "ДА": margins and the totals switch taken; the file rewritten, or the printer measured first
// when the geometry was never measured; the window closes.
void PagePrintYes(shell::AppContext& ctx);
// A font chosen in the font dialog of "Изменить": the preview and the page set-up take it, the
// margins are taken, the printer is measured anew and the file written.
void PagePrintFontChosen(shell::AppContext& ctx, const QString& name, int size);

}  // namespace reports
