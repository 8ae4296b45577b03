/*
 * Keeps a 14-page file per device that records how the last poll of its data sets went, and shows
 * the result in a grid. A page holds a 26-byte header, then a start and a stop pointer, zero fill
 * and a CRC. The open file, the page last read and the decoded values live in LastPollState, and
 * the functions pass data to one another through it. To change a page, the code seeks, reads it
 * into LastQuizPage, overlays bytes, seeks back and writes. To load, it checks the pages, decodes
 * them into the state arrays and copies these to the grid cells.
 */
#include "last_poll_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "field_size_tab.h"
#include "archives/common/lang_text.h"
#include "archives/common/last_poll_state.h"
#include "link/crc16.h"
#include "page528.h"
#include "page_hooks.h"
#include "paged_state.h"
#include "params/version_profile.h"
#include "read_pointers.h"
#include "rs_newc_record.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"

namespace archives {

namespace {

// Type codes of the packed fields 0..17 of a last-poll page.
constexpr int kQuizFieldTypes[18] = {6, 3, 5, 5, 5, 9, 6, 9, 5, 5, 5, 9, 5, 5, 9, 5, 5, 6};

LastPollState& St(shell::AppContext& ctx) { return ctx.Part<LastPollState>(); }

QString Serial(shell::AppContext& ctx) { return ctx.Part<PagedState>().IdentRecNewC[0]; }

void Log5(shell::AppContext& ctx, const char* text) {
  DebugLogLine(ctx.Part<RsNewCRecord>(), 5, QString::fromLatin1(text));
}

// False when no file is open, so callers can chain it before a read without testing LastQuizOpen
// themselves.
bool SeekQuiz(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  return st.LastQuizOpen && st.LastQuizFile->seek(PageOffset(k));
}

// Eight bytes: time in four, NumStrZ and NumBl in two each. NumStrF is not stored, because
// DecodeQuizPage works it out again from NumStrZ.
QByteArray PtrBytes(const QuizPtr& p) {
  return shell::DWordToStr4(p.time) + shell::WordToStr2(p.NumStrZ) + shell::WordToStr2(p.NumBl);
}

// Changes the state byte and the pointer fields of page k and keeps the rest as it is on disk. A
// page that is short or fails its CRC is left untouched, and QuizState[k] then keeps its old value
// too.
void RewriteWithState(shell::AppContext& ctx, quint8 state, int k, const QByteArray& fields) {
  if (!OpenLastQuiz(ctx, Serial(ctx))) return;
  if (!SeekQuiz(ctx, k) || !ReadQuizPageChecked(ctx)) return;
  LastPollState& st = St(ctx);
  st.QuizState[k] = state;
  // Must come before the overlay, which copies LastQuizPage. Byte 15 is field 6, the state.
  st.LastQuizPage[15] = char(state);
  // The read moved the position one page on; without seeking back, the write would land on page k
  // + 1.
  SeekQuiz(ctx, k);
  // Position 27 is byte 26, the first byte after the header, where field 11 begins.
  WriteQuizPage(ctx, OverlayQuizPage(ctx, fields, 27));
}

// Pages that fail the check are skipped, so their state entries keep their former values. A file
// of 13 pages (6,864 bytes) passes the size test, and its absent last page then simply fails to
// read.
void DecodeAllPages(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  if (!st.LastQuizOpen || st.LastQuizFile->size() < kQuizDecodeMinSize) return;
  for (int k = 0; k < kQuizPages; ++k)
    if (SeekQuiz(ctx, k) && ReadQuizPageChecked(ctx)) DecodeQuizPage(ctx, k);
  SeekQuiz(ctx, 0);
}

}  // namespace

QString LastQuizPath(const shell::AppContext& ctx, const QString& stem) {
  return ctx.Path("LastQuiz\\lq_" + stem + ".prb");
}

// The folder of the page file is dropped: "pb_X.PRB" gives stem "X" and so "LastQuiz\lq_X.prb".
// The prefix is matched by case, the extension is not; a name without either part is used whole.
QString LastQuizPathOfPageFile(const shell::AppContext& ctx, const QString& pageFilePath) {
  const QString name = QFileInfo(pageFilePath).fileName();
  QString stem = name;
  if (stem.startsWith("pb_")) stem = stem.mid(3);
  if (stem.endsWith(".prb", Qt::CaseInsensitive)) stem.chop(4);
  return LastQuizPath(ctx, stem);
}

QString SerialStem(shell::AppContext& ctx, const QString& serial) {
  return params::DeviceTypeCode(ctx) + shell::PadLeft('0', serial, 6);
}

// The empty serial is refused here because padding would turn it into a valid-looking stem of
// zeros.
bool LastQuizExists(shell::AppContext& ctx, const QString& serial) {
  return !serial.isEmpty() && QFileInfo::exists(LastQuizPath(ctx, SerialStem(ctx, serial)));
}

bool OpenLastQuiz(shell::AppContext& ctx, const QString& serial) {
  return OpenLastQuizPath(ctx, LastQuizPath(ctx, SerialStem(ctx, serial)));
}

// A file that is already open is kept and path is ignored, so CloseLastQuiz has to come first when
// another device's file is wanted. A missing file is not created.
bool OpenLastQuizPath(shell::AppContext& ctx, const QString& path) {
  LastPollState& st = St(ctx);
  if (st.LastQuizOpen) return true;
  if (!QFileInfo::exists(path)) return false;
  st.LastQuizFile = std::make_unique<QFile>(path);
  st.LastQuizOpen = st.LastQuizFile->open(QIODevice::ReadWrite) ? 1 : 0;
  return st.LastQuizOpen;
}

// Replaces the whole file with 14 default pages and leaves it open. On failure LastQuizOpen stays
// 0, which callers must test, since nothing is returned.
void CreateLastQuiz(shell::AppContext& ctx, const QString& serial) {
  LastPollState& st = St(ctx);
  CloseLastQuiz(ctx);
  const QString path = LastQuizPath(ctx, SerialStem(ctx, serial));
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Has to precede the page building, as the headers take their numbers from the ArcPointers
  // arrays.
  SplitArcPointers(ctx);
  QByteArray image;
  for (int k = 0; k < kQuizPages; ++k) image += DefaultQuizPage(ctx, k);
  // QSaveFile puts the image in place only on commit, so a failed write leaves an earlier file
  // whole and never a half-written one.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) return;
  st.LastQuizFile = std::make_unique<QFile>(path);
  st.LastQuizOpen = st.LastQuizFile->open(QIODevice::ReadWrite) ? 1 : 0;
  if (st.LastQuizOpen) st.LastQuizFile->seek(st.LastQuizFile->size());
}

void CloseLastQuiz(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  if (st.LastQuizFile) st.LastQuizFile->close();
  st.LastQuizOpen = 0;
}

// Reads at the current position, so SeekQuiz comes first. After a short read LastQuizPage is
// empty, but after a CRC failure it still holds the bad page; only a true result makes it usable.
bool ReadQuizPageChecked(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  st.LastQuizPage.clear();
  if (!st.LastQuizOpen) {
    Log5(ctx, "Err fReadFil_LastQuiz");
    return false;
  }
  const QByteArray page = st.LastQuizFile->read(kPageSize);
  if (page.size() < kPageSize) return false;
  st.LastQuizPage = page;
  return IsValidPlainPage(page);
}

// Writes at the current position. True means that the file took every byte; an empty page is
// refused.
bool WriteQuizPage(shell::AppContext& ctx, const QByteArray& page) {
  LastPollState& st = St(ctx);
  if (!st.LastQuizOpen) {
    Log5(ctx, "Err fWriteFil_LastQuiz");
    return false;
  }
  if (page.isEmpty()) return false;
  const bool whole = st.LastQuizFile->write(page) == page.size();
  st.LastQuizFile->flush();
  return whole;
}

// Sum of the sizes of the fields before n. For n = 6 that is 1 + 4 + 2 + 2 + 2 + 4 = 15, the state
// byte; for n = 11 it is 26, the header's length. From n = 18 on the result no longer grows.
int QuizFieldOffset(int n) {
  int at = 0;
  for (int i = 0; i < n && i < 18; ++i) at += FieldSize(kQuizFieldTypes[i]);
  return at;
}

// The order and widths of the bytes must match kQuizFieldTypes, because DecodeQuizPage finds them
// by those sizes: 1 + 4 + 6 + 4 + 1 + 4 + 6 = 26 bytes. It also stores state in QuizState[k], so
// building a header changes the shared state even if the page is never written.
QByteArray BuildQuizHeader(shell::AppContext& ctx, int k, quint8 state) {
  LastPollState& st = St(ctx);
  const PagedState& ps = ctx.Part<PagedState>();
  st.QuizState[k] = state;
  const QDateTime now = ctx.clock().Now();
  // A negative index marks a page without an archive pointer; its three pointer words become zero.
  const int i = DataSetPointerIndex(k);
  QByteArray h;
  h += char(k);
  h += shell::DWordToStr4(quint32(shell::TextToInt64Safe(ps.IdentRecNewC[0])));
  for (int w = 4; w <= 6; ++w) h += shell::WordToStr2(quint16(shell::HexTextToInt(ps.IdentRecNewC[w])));
  h += shell::DateTimeTextToSecBytes(ctx.shell, now.toString("dd.MM.yyyy"), now.toString("HH:mm:ss"));
  h += char(state);
  h += shell::DWordToStr4(LastTimeOfSet(ctx, k));
  h += shell::WordToStr2(i < 0 ? 0 : st.ArcPointers[i]);
  h += shell::WordToStr2(i < 0 ? 0 : st.ArcPtrPageIdx[i]);
  h += shell::WordToStr2(i < 0 ? 0 : st.ArcPtrInPage[i]);
  return h;
}

QByteArray DefaultQuizPage(shell::AppContext& ctx, int k) { return SealPlainPage(BuildQuizHeader(ctx, k, 0)); }

QByteArray StartFieldsText(shell::AppContext& ctx, int k) { return PtrBytes(St(ctx).reading[k]); }

QByteArray StartStopFieldsText(shell::AppContext& ctx, int k) {
  return PtrBytes(St(ctx).reading[k]) + PtrBytes(St(ctx).stop[k]);
}

// Starts from LastQuizPage, so the page to be changed must have been read just before. Cutting to
// the data size drops the old CRC, and text that would run past the data is clipped so that it
// can't reach the new one.
QByteArray OverlayQuizPage(shell::AppContext& ctx, const QByteArray& text, int p) {
  QByteArray data = St(ctx).LastQuizPage.left(kPageDataSize);
  data.append(kPageDataSize - data.size(), '\0');
  const int from = p - 1;  // 1-based position
  for (int i = 0; i < text.size() && from + i < kPageDataSize; ++i)
    if (from + i >= 0) data[from + i] = text[i];
  return SealPlainPage(data);
}

// Writes 8 bytes at positions 27 to 34, so the stop pointer behind them stays as it was on disk.
void WriteQuizStart(shell::AppContext& ctx, quint8 state, int k) {
  RewriteWithState(ctx, state, k, StartFieldsText(ctx, k));
}

// Writes 16 bytes, positions 27 to 42, and thus replaces both pointers together.
void WriteQuizStartStop(shell::AppContext& ctx, quint8 state, int k) {
  RewriteWithState(ctx, state, k, StartStopFieldsText(ctx, k));
}

// Gives each readable page a new header with the present time and archive pointers, while its poll
// state and its start and stop pointers survive.
void RefreshQuizHeaders(shell::AppContext& ctx) {
  SplitArcPointers(ctx);
  if (!OpenLastQuiz(ctx, Serial(ctx))) return;
  for (int k = 0; k < kQuizPages; ++k) {
    if (!SeekQuiz(ctx, k) || !ReadQuizPageChecked(ctx)) continue;
    // Taken from the page on disk, since BuildQuizHeader overwrites QuizState[k] with whatever it
    // is given.
    const quint8 state = quint8(St(ctx).LastQuizPage[15]);
    SeekQuiz(ctx, k);
    WriteQuizPage(ctx, OverlayQuizPage(ctx, BuildQuizHeader(ctx, k, state), 1));
  }
}

// Needs a full, checked page in LastQuizPage, as the field offsets are read without a length test.
// Header fields 7 to 10 go to device[k] and QuizRecNo[k], fields 11 to 13 to reading[k] and 14 to
// 16 to stop[k].
void DecodeQuizPage(shell::AppContext& ctx, int k) {
  LastPollState& st = St(ctx);
  const QByteArray& p = st.LastQuizPage;
  auto word = [&](int f) { return shell::Str2ToWord(p, QuizFieldOffset(f)); };
  auto dword = [&](int f) { return shell::Str4ToDWord(p, QuizFieldOffset(f)); };
  auto ptr = [&](QuizPtr& q, int f) {
    q.time = dword(f);
    q.NumStrZ = word(f + 1);
    RecomputePage(k, q.NumStrF, q.NumStrZ);
    q.NumBl = word(f + 2);
  };
  st.QuizDateWr[k] = dword(5);
  st.QuizState[k] = quint8(p[QuizFieldOffset(6)]);
  st.device[k].time = dword(7);
  st.QuizRecNo[k] = word(8);
  st.device[k].NumStrZ = word(9);
  RecomputePage(k, st.device[k].NumStrF, st.device[k].NumStrZ);
  st.device[k].NumBl = word(10);
  ptr(st.reading[k], 11);
  ptr(st.stop[k], 14);
}

// Creates the file when it can't be opened, and leaves it open. True means only that a serial was
// given, not that pages were decoded.
bool LoadLastQuiz(shell::AppContext& ctx, const QString& serial) {
  if (serial.isEmpty()) return false;
  if (!OpenLastQuiz(ctx, serial)) CreateLastQuiz(ctx, serial);
  if (St(ctx).LastQuizOpen && St(ctx).LastQuizFile->size() >= kQuizDecodeMinSize) {
    DecodeAllPages(ctx);
    FillLastQuizGrid(ctx);
  }
  return true;
}

// Unlike LoadLastQuiz, never creates a file, so looking at a stored page file leaves the disk as
// it was. The true result again tells only that a path was given.
bool RdLastQuizByPrb(shell::AppContext& ctx, const QString& pageFilePath) {
  if (pageFilePath.isEmpty()) return false;
  if (OpenLastQuizPath(ctx, LastQuizPathOfPageFile(ctx, pageFilePath)) &&
      St(ctx).LastQuizFile->size() >= kQuizDecodeMinSize) {
    DecodeAllPages(ctx);
    auto& reportWait = ctx.Part<PageHooks>().ReportWaitActive;
    // An unset hook counts as no report waiting, so the grid is filled. The decoded state is ready
    // in either case.
    if (!(reportWait && reportWait())) FillLastQuizGrid(ctx);
  }
  return true;
}

void LoadLastQuizSel(shell::AppContext& ctx) {
  const RsNewCRecord& rec = ctx.Part<RsNewCRecord>();
  if (rec.ItemIndex(RsNewCRecord::lbFileDRN) < 0) return;
  if (rec.ItemIndex(RsNewCRecord::lbCorrDRN) >= 0) RdLastQuizByPrb(ctx, rec.ItemText(RsNewCRecord::lbFileDRN));
  // Closes even when nothing was read; a file left open would be taken for the next device's by
  // OpenLastQuizPath.
  CloseLastQuiz(ctx);
}

// The headers are refreshed before loading so that the grid shows the present archive pointers.
// LoadLastQuiz then goes on with the file that the refresh left open.
void PrepLastQuizFile(shell::AppContext& ctx) {
  const QString serial = Serial(ctx);
  if (!LastQuizExists(ctx, serial)) CreateLastQuiz(ctx, serial);
  RefreshQuizHeaders(ctx);
  LoadLastQuiz(ctx, serial);
}

// States outside 0 to 7, which a file byte can hold, give an empty text.
QString QuizStateText(int state, int lang) {
  static const char* const kTexts[8][3] = {
      {"не опитувався", "не опрашивался", "not interviewed"},
      {"не завершено RS", "не завершен RS", "not completed RS"},
      {"опитування RS норма", "опрос RS норма", "polling RS norm"},
      {"опитування зап.БД RS", "опрос зап.БД RS", "DB write polling RS"},
      {"не завершено DRN", "не завершен DRN", "not completed DRN"},
      {"опитування DRN норма", "опрос DRN норма", "survey DRN norm"},
      {"опитування зап.БД DRN", "опрос зап.БД DRN", "Polling a DRN DB write"},
      {"немає даних", "нет данных", "there is no data"},
  };
  if (state < 0 || state > 7) return {};
  return LangText(lang, kTexts[state][0], kTexts[state][1], kTexts[state][2]);
}

void SetupLastQuizGrid(shell::AppContext& ctx) {
  // Columns of width 1 carry the raw numbers beside the readable ones and stay practically out of
  // sight.
  static const int kWidths[17] = {100, 1, 1, 100, 100, 70, 1, 1, 1, 100, 1, 1, 1, 100, 1, 1, 1};
  static const char* const kHeads[17][3] = {
      {"архів", "архив", "archive"}, {"DateWrFl", "DateWrFl", "DateWrFl"},
      {"fSostQuiz", "fSostQuiz", "fSostQuiz"}, {"стан опитування", "состояние опроса", "poll status"},
      {"прилад", "прибор", "device"}, {"ном.зап.", "ном.зап.", "wri.num."},
      {"cNumStrZ", "cNumStrZ", "cNumStrZ"}, {"cNumStrF", "cNumStrF", "cNumStrF"},
      {"cNumBl", "cNumBl", "cNumBl"}, {"старт", "старт", "start"},
      {"s_tNumStrZ", "s_tNumStrZ", "s_tNumStrZ"}, {"s_tNumStrF", "s_tNumStrF", "s_tNumStrF"},
      {"s_tNumBl", "s_tNumBl", "s_tNumBl"}, {"стоп", "стоп", "stop"},
      {"s_pNumStrZ", "s_pNumStrZ", "s_pNumStrZ"}, {"s_pNumStrF", "s_pNumStrF", "s_pNumStrF"},
      {"s_pNumBl", "s_pNumBl,", "s_pNumBl"},
  };
  // The order must agree with DataSetGridRow, which picks the row for the values in
  // FillLastQuizGrid.
  static const char* const kRows[8][3] = {
      {"годинний арх.", "часовой арх.", "hour archive"},
      {"добовий арх.", "суточный арх.", "daily archive"},
      {"місячний арх.", "месячный арх.", "monthly archive"},
      {"арх.авар.добовий", "авар.арх.день", "Archive emergency daily"},
      {"арх.авар.годинний", "авар.арх.час", "Archive emergency watch"},
      {"архів втручань", "архив вмешательств", "Interventions archive"},
      {"Оперативний архів", "оперативн.арх.", "Operational archive"},
      {"Спец архів", "спец архив", "Special archive"},
  };
  const int lang = ctx.shell.LangUI;
  shell::GridModel& g = ctx.Part<RsNewCRecord>().Grid("SG_ArcLG");
  g.SetColCount(17);
  g.SetRowCount(9);
  for (int c = 0; c < 17; ++c) {
    g.SetColWidth(c, kWidths[c]);
    g.SetCell(c, 0, LangText(lang, kHeads[c][0], kHeads[c][1], kHeads[c][2]));
  }
  for (int r = 0; r < 8; ++r) g.SetCell(0, r + 1, LangText(lang, kRows[r][0], kRows[r][1], kRows[r][2]));
}

// Shows LastPollState as it stands, without reading the file, so decoding has to come first.
void FillLastQuizGrid(shell::AppContext& ctx) {
  LastPollState& st = St(ctx);
  shell::GridModel& g = ctx.Part<RsNewCRecord>().Grid("SG_ArcLG");
  if (g.RowCount() < 9 || g.ColCount() < 17) SetupLastQuizGrid(ctx);
  auto stamp = [&](quint32 t) { return shell::SecToDateSlashTime(ctx.shell, t); };
  // Fills three neighbouring cells: from column 10 on, NumStrZ goes to 10, NumStrF to 11 and NumBl
  // to 12, in the order of the headings.
  auto ptrCells = [&](int col, int r, const QuizPtr& p) {
    g.SetCell(col, r, QString::number(p.NumStrZ));
    g.SetCell(col + 1, r, QString::number(p.NumStrF));
    g.SetCell(col + 2, r, QString::number(p.NumBl));
  };
  for (int k = 0; k < kDataSets; ++k) {
    const int r = DataSetGridRow(k);
    // Data sets without a row in the grid are passed over.
    if (r < 0) continue;
    g.SetCell(1, r, stamp(st.QuizDateWr[k]));
    g.SetCell(2, r, QString::number(st.QuizState[k]));
    g.SetCell(3, r, QuizStateText(st.QuizState[k], ctx.shell.LangUI));
    g.SetCell(4, r, stamp(st.device[k].time));
    g.SetCell(5, r, QString::number(st.QuizRecNo[k]));
    ptrCells(6, r, st.device[k]);
    g.SetCell(9, r, stamp(st.reading[k].time));
    ptrCells(10, r, st.reading[k]);
    g.SetCell(13, r, stamp(st.stop[k].time));
    ptrCells(14, r, st.stop[k]);
  }
}

}  // namespace archives
