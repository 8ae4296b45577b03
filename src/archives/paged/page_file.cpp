/*
 * Moves 528-byte pages between the context's one open page file and RawPageNewC. Reads and writes
 * act at the file's current position, so a seek comes before them; a read replaces the buffer and
 * the CRC tests then run on it. PageFileOpen tells whether the file may be used, because the
 * PageFile object stays allocated after a close. A device's file name comes from its
 * identification, so that must be decoded before the device functions here are called.
 */
#include "page_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>

#include "archives/common/lang_text.h"
#include "link/new_link.h"
#include "page528.h"
#include "paged_state.h"
#include "params/version_profile.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

PageFileState& St(shell::AppContext& ctx) { return ctx.Part<PageFileState>(); }

void Log(shell::AppContext& ctx, int kind, const QString& text) {
  DebugLogLine(ctx.Part<RsNewCRecord>(), kind, text);
}

int Lang(shell::AppContext& ctx) { return ctx.shell.LangUI; }

// The texts of a failure in the three interface languages, made only when it is reported.
struct FailTexts {
  const char* ua;
  const char* ru;
  const char* en;
};

constexpr FailTexts kReadNotOpen = {"помилка роботи відкритого файлу протоколу ReadFil_Prot",
                                    "ошибка работы откр/создания файла протокола ReadFil_Prot ",
                                    "error opening/creating protocol file ReadFil_Prot"};

// The buffer is emptied before anything can fail, so a failed read cannot leave the previous page
// to be taken for the new one. notOpen lets the two checked readers log their own names.
bool ReadWhole(shell::AppContext& ctx, PageFileState& st, const FailTexts& notOpen) {
  QByteArray& raw = st.RawPageNewC;
  raw.truncate(0);  // empty, its buffer kept for the next page
  if (!st.PageFileOpen) {
    Log(ctx, 5, LangText(Lang(ctx), notOpen.ua, notOpen.ru, notOpen.en));
    return false;
  }
  const QByteArrayView page = st.PageFile->take(kPageSize);
  // A tail shorter than a page counts as no page: with 100 bytes left the result is false and the
  // buffer stays empty.
  if (page.size() < kPageSize) return false;
  raw.resize(kPageSize);
  std::memcpy(raw.data(), page.data(), size_t(kPageSize));
  return true;
}

}  // namespace

QString PageFilePath(const shell::AppContext& ctx, const QString& stem) {
  // The loaders ask for the same few files again and again: the last paths made are kept.
  struct Made {
    QString dir, stem, path;
  };
  // Each thread has its own four entries, so no lock is needed. They are replaced in turn: a fifth
  // different stem overwrites the first.
  thread_local std::array<Made, 4> made;
  thread_local size_t next = 0;
  const QString& dir = ctx.Paths().DirProg();
  // The directory is compared too, so a changed program directory makes a new path. The test for
  // an empty path keeps unused entries from matching.
  for (const Made& m : made)
    if (m.stem == stem && m.dir == dir && !m.path.isEmpty()) return m.path;
  Made& m = made[next];
  next = (next + 1) % made.size();
  // The stem goes into the entry's own text, so that an entry holds as much memory whatever
  // stem it keeps: the paths made for a run of stems then take what they free.
  m.dir = dir;
  m.stem.resize(stem.size());
  std::copy(stem.cbegin(), stem.cend(), m.stem.begin());
  m.path = ctx.Path("EEx_NewC\\pb_" + stem + ".prb");
  return m.path;
}

// Depends on IdentRecNewC[0] as last decoded: a text "1234" there gives the type code followed by
// "001234".
QString DeviceStem(shell::AppContext& ctx) {
  return params::DeviceTypeCode(ctx) + shell::PadLeft('0', ctx.Part<PagedState>().IdentRecNewC[0], 6);
}

bool CreatePageFile(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  const QString path = PageFilePath(ctx, DeviceStem(ctx));
  // Closed before commit() renames the new file over the path, since Windows can refuse to replace
  // an open file.
  ClosePageFile(ctx);
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Until commit() succeeds the data sits in a temporary file, so an early return leaves an
  // earlier file at this path unchanged.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QByteArray image;
  image.reserve(kPageFileSize);
  for (int n = 0; n < kPageCount; ++n) image += MakeNoInfoPage(quint16(n));
  if (out.write(image) != image.size() || !out.commit()) return false;
  return OpenPageFile(ctx, path) && st.PageFileOpen;
}

bool OpenDevPageFile(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  const QString path = PageFilePath(ctx, DeviceStem(ctx));
  const int lang = Lang(ctx);
  if (!QFileInfo::exists(path) && !CreatePageFile(ctx)) {
    Log(ctx, 5, LangText(lang, "помилка створення файлу", "ошибка создания файла ", "file creation error") + path);
    return false;
  }
  // A file just made by CreatePageFile is already open, and the flag then skips a second open.
  if (!st.PageFileOpen && !OpenPageFile(ctx, path)) {
    Log(ctx, 5, LangText(lang, "помилка відкриття файлу", "ошибка открытия файла ", "file open error") + path);
    return false;
  }
  Log(ctx, 2, QString::number(st.PageFile->size()));
  SeekPage(ctx, kSealedPage);
  // The check reads page 2332 at offset 1,231,296 and moves the position past it, hence the second
  // seek before the write. A page whose plain CRC holds is kept as it is.
  if (!ReadPagePlainChecked(ctx)) {
    SeekPage(ctx, kSealedPage);
    WritePage(ctx, MakeEmptyPlainPage());
  }
  return true;
}

// A missing file is refused before any state changes. Otherwise the existing MirroredFile is
// pointed at the new path or a first one is made, and the flag takes the outcome of open().
bool OpenPageFile(shell::AppContext& ctx, const QString& path) {
  PageFileState& st = St(ctx);
  if (st.PageFile ? !st.PageFile->exists(path) : !QFileInfo::exists(path)) return false;
  if (st.PageFile)
    st.PageFile->setFileName(path);
  else
    st.PageFile = std::make_unique<MirroredFile>(path);
  st.PageFileOpen = st.PageFile->open() ? 1 : 0;
  return st.PageFileOpen;
}

// The object is kept for the next OpenPageFile; with none made yet, only the flag is cleared.
void ClosePageFile(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  if (st.PageFile) st.PageFile->close();
  st.PageFileOpen = 0;
}

bool SeekPage(shell::AppContext& ctx, int n) {
  PageFileState& st = St(ctx);
  return st.PageFileOpen && st.PageFile->seek(PageOffset(n));
}

// False does not mean an empty buffer: a whole page refused for its CRC or its head stays in
// RawPageNewC, and only a failed read empties it.
bool ReadPageChecked(shell::AppContext& ctx) {
  PageFileState& st = St(ctx);
  return ReadWhole(ctx, st, kReadNotOpen) && IsValidDevicePage(st.RawPageNewC);
}

// Testing the flag first ends the call without the log line that ReadWhole writes for a closed
// file.
bool ReadPageAt(shell::AppContext& ctx, int n) {
  PageFileState& st = St(ctx);
  return st.PageFileOpen && st.PageFile->seek(PageOffset(n)) && ReadWhole(ctx, st, kReadNotOpen) &&
         IsValidDevicePage(st.RawPageNewC);
}

// Looks at the pages in place and reads only the last of the run. With first 10, last 20 and
// no-data heads on pages 10 to 12, count is 3, page 12 is read into RawPageNewC and the position
// ends at page 13.
int ReadNoDataPages(shell::AppContext& ctx, int first, int last) {
  PageFileState& st = St(ctx);
  if (!st.PageFileOpen || first > last) return 0;
  const QByteArrayView span = st.PageFile->view(PageOffset(first), PageOffset(last - first + 1));
  const qsizetype whole = span.size() / kPageSize;  // the pages wholly in the file
  int count = 0;
  // The count is compared before the head is looked at, so the pointer is not read past the last
  // whole page.
  for (const char* page = span.data(); count < whole && HasNoDataHead(QByteArrayView(page, kPageSize));
       page += kPageSize)
    ++count;
  if (count == 0) return 0;
  st.PageFile->seek(PageOffset(first + count - 1));
  ReadWhole(ctx, st, kReadNotOpen);  // the last of them, as its own read leaves it
  return count;
}

bool ReadPagePlainChecked(shell::AppContext& ctx) {
  static constexpr FailTexts kNotOpen = {"помилка роботи відкритого файлу протоколу fContrReadFil_Prot",
                                         "ошибка работы откр/создания файла протокола fContrReadFil_Prot ",
                                         "error opening/creating log file fContrReadFil_Prot"};
  PageFileState& st = St(ctx);
  return ReadWhole(ctx, st, kNotOpen) && IsValidPlainPage(st.RawPageNewC);
}

bool WritePage(shell::AppContext& ctx, const QByteArray& page) {
  PageFileState& st = St(ctx);
  if (!st.PageFileOpen) {
    Log(ctx, 5, LangText(Lang(ctx), "помилка роботи відкритого файлу протоколу WriteFil_Prot",
                         "ошибка работы откр/создания файла протокола WriteFil_Prot ",
                         "error in opening/creating log file WriteFil_Prot"));
    return false;
  }
  if (page.isEmpty()) return false;
  // A longer page is cut to 528 bytes; a shorter one is written at its own length, without
  // padding.
  const QByteArray bytes = page.left(kPageSize);
  const bool whole = st.PageFile->write(bytes) == bytes.size();
  st.PageFile->flush();
  return whole;
}

// CurPageNo must still be the page that the bytes answer. A closed file is passed over quietly,
// where WritePage would log an error.
void WriteCurPage(shell::AppContext& ctx, const QByteArray& page) {
  if (!St(ctx).PageFileOpen) return;
  SeekPage(ctx, ctx.Part<devlink::NewLink>().CurPageNo);
  WritePage(ctx, page);
}

}  // namespace archives
