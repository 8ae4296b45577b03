#pragma once
#include <QString>

class QTranslator;

namespace shell {

// Qt's own texts (the file and print dialogs, the standard buttons) in the interface language
// (1 Ukrainian, 2 Russian): qtbase_uk or qtbase_ru from Qt's translations folder, installed
// into the application. English needs none. The translator belongs to the application;
// nullptr for English or when the file is not there.
QTranslator* LoadQtTranslations(quint8 lang);

}  // namespace shell
