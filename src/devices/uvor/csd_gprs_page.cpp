/*
 * Converts the permission table between the grid, the bytes of the device's page and the lines of
 * a template file. Writing goes from CsdRowText through BuildCsdGprsBlock to CsdGprsPage; reading
 * goes from ParseCsdGprsPage to ParseCsdGprsRow, which changes a row only when all of it is good.
 * The device and template formats share AppendField, so both cut and pad cells alike.
 * PackCodeBlock stands apart and builds the body of the 202 request.
 */
#include "csd_gprs_page.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <array>

#include "link/crc16.h"
#include "shell/codec1251.h"
#include "shell/file_routines.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "sim_caps.h"

namespace devices {
namespace {

// Together 30 characters, which with two CRC bytes make the 32 of kRowBytes; the three must change
// together.
constexpr std::array<int, 3> kWidths = {10, 15, 5};
constexpr int kRowText = 30;
constexpr int kRowBytes = 32;
// Two leading bytes, then the 8-byte tag at 2-9, the time-out at 10 and the rows from 11.
constexpr int kTagAt = 2;       // in the reply data of 204
constexpr int kTimeoutAt = 10;
constexpr int kRowsAt = 11;
constexpr int kMinTimeout = 30;
constexpr int kMaxTimeout = 240;
constexpr int kFirstHeadingRow = 8;
constexpr int kFillerWords = 62;
// The fillers follow the 32-byte header and the zero word; 62 words from 34 end the block at 158
// bytes.
constexpr int kFillerAt = 34;
constexpr int kHeaderBytes = 32;
constexpr int kCodeFrameLen = 160;
constexpr int kTemplateLines = 17;

// Appends a cell as the row texts hold it: cut or filled with blanks to the column's width,
// the placeholder as blanks only.
void AppendField(QString& text, const shell::GridModel& grid, int col, int row) {
  const int width = kWidths[size_t(col - 1)];
  // The end is fixed before the cell is added, so the resize pads whatever is missing: "80" in the
  // port column becomes "80" and three blanks.
  const qsizetype end = text.size() + width;
  const QString cell = grid.Cell(col, row);
  if (cell != kCsdPlaceholder) text += QStringView(cell).left(width);
  text.resize(end, u' ');
}

}  // namespace

void FillCsdGrid(shell::GridModel& grid, int lang) {
  grid.SetColCount(4);
  grid.SetRowCount(kCsdRows + 1);
  grid.SetCell(0, 0, QStringLiteral("N"));
  for (int c = 1; c <= 3; ++c) grid.SetCell(c, 0, CapTabCsdGprs.Text(kFirstHeadingRow + c - 1, lang));
  for (int r = 1; r <= kCsdRows; ++r) {
    grid.SetCell(0, r, QString::number(r));
    for (int c = 1; c <= 3; ++c) grid.SetCell(c, r, kCsdPlaceholder);
  }
}

QString CsdRowText(const shell::GridModel& grid, int row) {
  QString text;
  text.reserve(kRowText);
  for (int col = 1; col <= 3; ++col) AppendField(text, grid, col, row);
  return text;
}

QByteArray AppendRowCrc(const QByteArray& text) { return devlink::AddCrc16(text); }

std::optional<int> NormalTimeout(const QString& text) {
  if (text.isEmpty()) return kCsdDefaultTimeout;
  bool ok = false;
  const int v = text.toInt(&ok);
  if (!ok) return std::nullopt;
  // Both limits are accepted: 30 and 240 stay, 29 and 241 become 60.
  return v < kMinTimeout || v > kMaxTimeout ? kCsdDefaultTimeout : v;
}

QByteArray BuildCsdGprsBlock(const shell::GridModel& grid, int timeout) {
  QByteArray b = kCsdTag;
  b.reserve(kCsdBlockSize);
  // The 240 limit keeps the value within one byte; the reader takes it back as unsigned, since
  // char may be signed.
  b.append(char(timeout));
  // Windows-1251 has one byte per character, so each row stays 30 bytes before its CRC and the
  // block comes to 8 + 1 + 16 * 32 = 521.
  for (int r = 1; r <= kCsdRows; ++r) b.append(AppendRowCrc(shell::ToCp1251(CsdRowText(grid, r))));
  return b;
}

QByteArray CsdGprsPage(const QByteArray& block) {
  constexpr int kPageSize = 528;
  // The filler is the character "0", not a zero byte; a 521-byte block gets seven of them. The
  // block must not be longer than the page.
  return block + QByteArray(kPageSize - block.size(), '0');
}

bool ParseCsdGprsRow(shell::GridModel& grid, int row, const QByteArray& bytes) {
  if (bytes.size() != kRowBytes || !devlink::EndsWithCrc16(bytes)) return false;
  QStringList fields;
  int at = 0;
  for (int w : kWidths) {
    fields << shell::RemoveSpaces(shell::FromCp1251(bytes.mid(at, w)));
    at += w;
  }
  // All fields are checked before the first cell is set, so a refused row keeps its old contents
  // whole.
  for (const QString& f : fields)
    if (f.isEmpty()) return false;
  for (int c = 1; c <= 3; ++c) grid.SetCell(c, row, fields[c - 1]);
  return true;
}

std::optional<QString> ParseCsdGprsPage(const QByteArray& data, shell::GridModel& grid) {
  // At least 11 + 16 * 32 = 523 bytes are needed; the page's filler behind the rows may be
  // missing.
  if (data.size() < kRowsAt + kCsdRows * kRowBytes) return std::nullopt;
  const QString timeout = QString::number(quint8(data[kTimeoutAt]));
  // With a wrong tag the rows are left alone, yet the time-out byte is still returned.
  if (data.mid(kTagAt, kCsdTag.size()) != kCsdTag) return timeout;
  for (int r = 1; r <= kCsdRows; ++r) ParseCsdGprsRow(grid, r, data.mid(kRowsAt + kRowBytes * (r - 1), kRowBytes));
  return timeout;
}

QString CsgLineText(const shell::GridModel& grid, int row) {
  QString text;
  text.reserve(kRowText + 3);
  for (int col = 1; col <= 3; ++col) {
    AppendField(text, grid, col, row);
    text += u'/';
  }
  return text;
}

void ParseCsgLine(shell::GridModel& grid, int row, const QString& line) {
  const QStringList fields = shell::RemoveSpaces(line).split(QLatin1Char('/'));
  // Missing fields empty their cells, and the empty piece after the closing "/" is ignored.
  for (int c = 1; c <= 3; ++c) grid.SetCell(c, row, c - 1 < fields.size() ? fields[c - 1] : QString());
}

bool WriteCsgFile(const QString& path, const QString& timeout, const shell::GridModel& grid) {
  QStringList lines{timeout};
  for (int r = 1; r <= kCsdRows; ++r) lines << CsgLineText(grid, r);
  return shell::WriteTextLines(path, lines);
}

std::optional<QString> ReadCsgFile(const QString& path, shell::GridModel& grid) {
  const auto lines = shell::ReadTextLines(path);
  if (!lines) return std::nullopt;
  for (int k = 1; k < std::min<int>(int(lines->size()), kTemplateLines); ++k) ParseCsgLine(grid, k, (*lines)[k]);
  return lines->isEmpty() ? QString() : shell::RemoveSpaces(lines->first());
}

QString CsgFileName(const QString& chosen) { return shell::ChangeFileExt(chosen, QStringLiteral(".csg")); }

QByteArray PackCodeBlock(const std::optional<CodeBlockRule>& rule, const QByteArray& header) {
  if (!rule || !rule->checkWord || !rule->fillerIndex || header.size() != kHeaderBytes) return {};
  QByteArray block = header;
  // The length goes in before the check word is computed, because the rule is given the whole
  // block.
  qToLittleEndian(quint16(kCodeFrameLen), block.data() + 4);
  block.append(QByteArray(2, '\0'));
  QRandomGenerator random(QRandomGenerator::system()->generate());
  for (int i = 0; i < kFillerWords; ++i) {
    const quint16 w = quint16(random.bounded(0x10000));
    block.append(char(w & 0xFF)).append(char(w >> 8));
  }
  // Computed while every filler is still random; the chosen filler is overwritten only afterwards.
  const quint16 check = rule->checkWord(block);
  const int index = rule->fillerIndex(check);
  // Keeps the write inside the block: index 61 lands on bytes 156 and 157, the last two.
  if (index < 0 || index >= kFillerWords) return {};
  qToLittleEndian(check, block.data() + kFillerAt + 2 * index);
  return block;
}

}  // namespace devices
