#pragma once
#include <QString>

namespace shell {

// The mode bytes and text arguments that the form openers store before they create a
// window; the opened window reads its own on its first timer tick or when it shows. A value
// stays until the next opening sets it.
struct FormModes {
  quint8 ModeWrRd_uVor = 0;
  quint8 ModeUpTap = 0;
  quint8 ModeSetQZM = 0;
  quint8 ModeWrAutoGRS = 0;
  quint8 ModeCsdGprs = 0;
  quint8 ModeCFil_NC = 0;
  quint8 ModeWrRdEEp = 0;
  quint8 ModeSelBD_Baz = 0;
  quint8 ModeGrFile = 0;  // shared by TfSelect_C_Gr and TfWrRd_Gr
  quint8 ModeSelectBD = 0;
  quint8 ModePar_TM = 0;
  quint8 ModeWR_fBD = 0;
  quint8 ModeWaitProc = 0;
  quint8 ModeVersRS = 0;
  quint8 ModeRadSil = 0;
  quint8 ModeJoin = 0;
  quint8 ModeWaitPr = 0;   // report output mode of ShowWaitPr
  QString PdfPath;         // ShowWaitPDF
  QString ZagrFileName;    // ShowZagrFile
  quint8 InitPortBusy = 0; // re-entry guard of ShowInitPort
};

}  // namespace shell
