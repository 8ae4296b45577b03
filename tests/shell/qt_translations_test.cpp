#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "shell/qt_translations.h"

namespace {

QString QtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
QString QtLookIn() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

// Qt's own translations from the system's package (qt6-translations-l10n): the standard
// buttons and the file dialog follow the interface language while the translator is
// installed, and only then.
TEST(QtTranslations, QtDialogsSpeakTheInterfaceLanguage) {
  struct Case { quint8 lang; const char16_t* cancel; };
  const Case cases[] = {{1, u"Скасувати"}, {2, u"Отмена"}};
  for (const Case& c : cases) {
    QTranslator* t = shell::LoadQtTranslations(c.lang);
    ASSERT_NE(t, nullptr) << "qtbase translations for language " << int(c.lang) << " not found";
    EXPECT_EQ(QtCancel(), QString::fromUtf16(c.cancel)) << int(c.lang);
    EXPECT_NE(QtLookIn(), QStringLiteral("Look in:")) << int(c.lang);
    delete t;
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
  }
  EXPECT_EQ(shell::LoadQtTranslations(3), nullptr);
  EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

}  // namespace
