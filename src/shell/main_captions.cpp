/*
 * Turns an edition number into fixed texts for the main window's title and the tray's information
 * box, through two independent switches that keep no state.
 */
#include "main_captions.h"

namespace shell {

QString MainWindowCaption(quint8 edition) {
  switch (edition) {
    case 0: return QStringLiteral("nTavo (b)");
    case 3: return QStringLiteral("nTavo (t)");
    case 5: return QStringLiteral("nTavo (w)");
    case 6: return QStringLiteral("nTavo (p)");
    case 8: return QStringLiteral("nTavo (g)");
    case 9: return QStringLiteral("nTavo (m)");
    case 10: return QStringLiteral("uVor");
    // Editions without a case of their own, such as 1, 2, 4 and 7, share this plain caption.
    default: return QStringLiteral("nTavo");
  }
}

QString TrayEditionText(quint8 edition) {
  switch (edition) {
    case 0: return QStringLiteral("Программа \"Tavo_B\" базовая");
    case 1: return QStringLiteral("Программа \"Tavo_D\" диспетчер");
    case 2: return QStringLiteral("Программа \"Tavo_V\" просмотрщик");
    case 3: return QStringLiteral("Программа \"Tavo_T\" для ПЛХ");
    default: return QString();
  }
}

}  // namespace shell
