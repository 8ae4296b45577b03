/*
 * Loads Qt's own Ukrainian or Russian texts and installs them application-wide.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

QTranslator* LoadQtTranslations(quint8 lang) {
  // Without a translator Qt keeps its built-in English texts.
  if (lang == 3) return nullptr;
  const QString name = lang == 1 ? QStringLiteral("qtbase_uk") : QStringLiteral("qtbase_ru");
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // A failed load or install must not leave an unused translator owned by the application.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace shell
