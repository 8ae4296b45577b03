/*
 * Sets the files of an unaccepted settings version aside and reports the outcome in one message.
 * The list of files is fixed first, then a fresh folder name is chosen, and only then are the
 * files moved one by one. Two lists, moved and kept, record what happened, and the message in the
 * language of LangUI is built from them. A failed move does not stop the run, and closing the main
 * window is asked for in every case.
 */
#include "settings_reset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <string_view>

#include "app_context.h"
#include "caption_tables.h"
#include "file_stamps.h"
#include "hooks.h"
#include "settings_file.h"

namespace shell {
namespace {

// Each row is three neighbouring texts in the order of LangUI 1, 2, 3; the row numbers in front
// are the ones passed to ResetCaps.Text, so a new row needs all three languages.
constexpr std::u16string_view kResetTexts[] = {
    /* 0 */ u"Файл налаштувань \"Work\\FileInRS.000\" іншої версії (\"%1\" замість \"%2\"): налаштування скинуто.",
    u"Файл настроек \"Work\\FileInRS.000\" другой версии (\"%1\" вместо \"%2\"): настройки сброшены.",
    u"The settings file \"Work\\FileInRS.000\" is of another version (\"%1\" instead of \"%2\"): the settings were reset.",
    /* 1 */ u"Скинуті файли перенесено до папки \"%1\":",
    u"Сброшенные файлы перенесены в папку \"%1\":",
    u"The reset files were moved to the folder \"%1\":",
    /* 2 */ u"Таблиці, які не вдалося перенести, залишено на місці:",
    u"Таблицы, которые не удалось перенести, оставлены на месте:",
    u"Tables that could not be moved were left in place:",
    /* 3 */ u"Програма закривається; наступний запуск почнеться з налаштувань за замовчуванням.",
    u"Программа закрывается; следующий запуск начнется с настроек по умолчанию.",
    u"The program is closing; the next start begins with the default settings.",
};
const Lang3Table ResetCaps{kResetTexts};

// A folder below DirProg named after the moment, new for this reset.
QString NewBackupFolder(const AppContext& ctx) {
  const QString stem = QStringLiteral("Reset_") + StampYYMMDDhhmmss(ctx);
  QString name = stem;
  // Takes the first free name: if "Reset_X" exists, "Reset_X_2" is tried, then "Reset_X_3". Two
  // resets within one second thus stay apart, and no rename meets an existing target, which
  // QFile::rename refuses to overwrite.
  for (int n = 2; QFileInfo::exists(ctx.Path(name)); ++n) name = stem + QLatin1Char('_') + QString::number(n);
  return name;
}

}  // namespace

void ResetForWrongTag(AppContext& ctx, const QString& tagRead) {
  QStringList files = {QStringLiteral("Work/FileInRS.000"), QStringLiteral("Current/report.000"),
                       QStringLiteral("Work/Tuning.000")};
  QStringList tables;
  if (tagRead == QLatin1String("Tavo-1.01") || tagRead == QLatin1String("Tavo-1.00")) {
    const QDir bookQ(ctx.Path("BookQ"));
    // The names are collected before anything moves, so the renames cannot disturb the listing.
    // QDir::Hidden is needed because entryList leaves hidden files out otherwise.
    const auto found = bookQ.entryList({"*.db", "*.val"}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : found) tables << QStringLiteral("BookQ/") + name;
  }

  const QString folder = NewBackupFolder(ctx);
  QStringList moved, kept;
  // False means either that the file is missing or that it could not be moved. The settings files
  // need no distinction, since removing a missing file does nothing.
  auto move = [&](const QString& rel) {
    const QString from = ctx.Path(rel);
    if (!QFileInfo::exists(from)) return false;
    // The subfolder is kept below the new folder, and mkpath has to create it because a rename
    // makes no folders.
    const QString to = ctx.Path(folder + QLatin1Char('/') + rel);
    if (QDir().mkpath(QFileInfo(to).path()) && QFile::rename(from, to)) {
      moved << rel;
      return true;
    }
    return false;
  };
  // The settings and state files are rebuilt from defaults: when one cannot be moved it goes.
  for (const QString& rel : files)
    if (!move(rel)) QFile::remove(ctx.Path(rel));
  for (const QString& rel : tables)
    if (!move(rel)) kept << rel;
  // A failed rename can leave subfolders already made by mkpath, hence the recursive removal.
  if (moved.isEmpty()) QDir(ctx.Path(folder)).removeRecursively();  // holds no file then

  const auto named = [](QString rel) { return QStringLiteral("  ") + rel.replace('/', '\\'); };
  const int lang = ctx.shell.LangUI;
  // Both values go into one arg call: with chained calls a "%2" inside the tag read from the file
  // would itself be replaced.
  QStringList text = {ResetCaps.Text(0, lang).arg(tagRead, kSettingsTag)};
  if (!moved.isEmpty()) {
    text << ResetCaps.Text(1, lang).arg(QDir::toNativeSeparators(ctx.Path(folder)));
    for (const QString& rel : moved) text << named(rel);
  }
  if (!kept.isEmpty()) {
    text << ResetCaps.Text(2, lang);
    for (const QString& rel : kept) text << named(rel);
  }
  text << ResetCaps.Text(3, lang);
  ctx.ui().Message(text.join(QLatin1Char('\n')), UiPort::Icon::Warning);
  Call(ctx.Part<Hooks>().CloseMainWindow);
}

}  // namespace shell
