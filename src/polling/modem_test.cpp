/*
 * Lets a user test a modem by hand: typed text, hexadecimal bytes and stored AT commands go to the
 * port, and both directions are logged. The send routines all end in SendTestRaw, while received
 * chunks reach TesModReceive through a handler that RegisterModemTest installs. ModemTest holds
 * the two logs, the command grid and the open flag. Grid commands go out one at a time, as the
 * grid stays locked until a timer frees it.
 */
#include "modem_test.h"

#include "archives/common/lang_text.h"
#include "archives/common/port_ready.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "link/status_texts.h"
#include "manual_modem.h"
#include "shell/app_context.h"
#include "console_hooks.h"
#include "shell/codec1251.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_file.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

using archives::LangText;
using Icon = shell::UiPort::Icon;

ModemTest& T(shell::AppContext& ctx) { return ctx.Part<ModemTest>(); }

// Before an entry a view of more than 300 lines is emptied.
void ClearWhenFull(ModemTestView& v) {
  // The limit is tested before an entry and not for each line, so one long entry can still take
  // the view past it.
  if (v.lines.size() > kMemoLineCap) v.lines.clear();
}

QString Without(const QString& text, std::initializer_list<char16_t> drop) {
  QString out;
  for (QChar c : text)
    if (std::find(drop.begin(), drop.end(), c.unicode()) == drop.end()) out += c;
  return out;
}

// Time and byte dump are switched separately for each view. The three bytes of "AT" and CR give,
// in English, "num.byte=3 :: 41 54 0D ".
void Heads(shell::AppContext& ctx, ModemTestView& v, const QByteArray& bytes) {
  ClearWhenFull(v);
  if (v.time) v.lines << ctx.clock().Now().toString(QStringLiteral("HH:mm:ss.zzz"));
  if (v.hex)
    v.lines << LangText(ctx.shell.LangUI, "кіл.б-т =", "кол.б-т=", "num.byte=") + QString::number(bytes.size()) +
                   QStringLiteral(" :: ") + QString::fromLatin1(bytes.toHex(' ').toUpper()) + QStringLiteral(" ");
}

void Memo_WriteEntry(shell::AppContext& ctx, const QByteArray& bytes) {
  auto& v = T(ctx).Memo_Write;
  Heads(ctx, v, bytes);
  // Line ends are dropped, so one sent command stays one line of the log.
  if (v.symbols) v.lines << Without(shell::FromCp1251(bytes), {10, 13, 26, 0, 1, 2});
}

void Memo_ReadEntry(shell::AppContext& ctx, const QByteArray& bytes) {
  auto& v = T(ctx).Memo_Read;
  Heads(ctx, v, bytes);
  if (!v.symbols) return;
  // Received text may hold several answers, so it is split at LF. Empty pieces are skipped: CR LF,
  // "OK", CR LF logs the single line "OK".
  for (const QString& piece : shell::FromCp1251(bytes).split(u'\n')) {
    const QString line = Without(piece, {13, 0, 1, 2});
    if (!line.isEmpty()) v.lines << line;
  }
}

// Gives -1 for a character that is no hexadecimal digit; lower case is accepted.
int HexDigit(QChar c) {
  const int v = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
  return v;
}

}  // namespace

QString AtComFile(int lang) {
  return QString::fromLatin1(lang == 1 ? "Work\\uaFlATcom.000" : lang == 3 ? "Work\\enFlATcom.000" : "Work\\FlATcom.000");
}

QList<AtCommand> ParseAtCommands(const QStringList& lines) {
  QList<AtCommand> out;
  for (const QString& line : lines) {
    const qsizetype at = line.indexOf(QStringLiteral("//"));
    const QString command = (at < 0 ? line : line.left(at)).trimmed();
    // Lines with nothing before the "//" are dropped, which also keeps the title line of a saved
    // file from coming back as a command.
    if (command.isEmpty()) continue;
    out << AtCommand{command, at < 0 ? QString() : line.mid(at + 2)};
  }
  return out;
}

QStringList AtCommandLines(int lang, const QList<AtCommand>& commands) {
  QStringList lines{LangText(lang, "//файл \"AT\" команд модему", "//файл \"AT\" команд модема", "//file \"AT\" modem commands")};
  // Short commands are padded to 20 characters and longer ones are not cut. A blank grid row
  // becomes blanks and "//", which ParseAtCommands skips at the next load.
  for (const AtCommand& c : commands) lines << c.command.leftJustified(20) + QStringLiteral("//") + c.note;
  return lines;
}

// Takes the digits in pairs after removing blanks. A pair with a bad digit becomes a zero byte and
// a last single digit stands for itself: "41 5G 7" gives 41, 00 and 07.
QByteArray HexInputBytes(const QString& text) {
  QString digits = text;
  digits.remove(u' ');
  QByteArray out;
  for (qsizetype i = 0; i < digits.size(); i += 2) {
    const int hi = HexDigit(digits[i]);
    if (i + 1 >= digits.size()) {
      out += char(hi < 0 ? 0 : hi);
      break;
    }
    const int lo = HexDigit(digits[i + 1]);
    out += char(hi < 0 || lo < 0 ? 0 : hi * 16 + lo);
  }
  return out;
}

void LoadAtCommands(shell::AppContext& ctx) {
  auto& t = T(ctx);
  const QString path = ctx.Path(AtComFile(ctx.shell.LangUI));
  auto lines = shell::ReadTextLines(path);
  if (!lines) shell::WriteTextLines(path, {});
  t.StringGrid_ATcom = ParseAtCommands(lines.value_or(QStringList{}));
  // One blank row is added at the end for typing a new command.
  t.StringGrid_ATcom << AtCommand{};
  // The marks run parallel to the grid rows, so both lists must keep the same length;
  // AddAtCommandRow extends them together.
  t.started = QList<bool>(t.StringGrid_ATcom.size(), false);
}

void SaveAtCommands(shell::AppContext& ctx) {
  const int lang = ctx.shell.LangUI;
  shell::WriteTextLines(ctx.Path(AtComFile(lang)), AtCommandLines(lang, T(ctx).StringGrid_ATcom));
  ctx.ui().Message(LangText(lang, "\"AT\" команди збережені", "\"AT\" команды сохранены", "\"AT\" commands saved"),
                   Icon::Warning);
}

void AddAtCommandRow(shell::AppContext& ctx) {
  auto& t = T(ctx);
  t.StringGrid_ATcom << AtCommand{};
  t.started << false;
}

void SendModemText(shell::AppContext& ctx, const QString& text, bool addCr) {
  QByteArray bytes = shell::ToCp1251(text);
  if (addCr && text != QStringLiteral("+++")) bytes += '\r';
  SendTestRaw(ctx, bytes);
}

void SendTestRaw(shell::AppContext& ctx, const QByteArray& bytes) {
  devlink::Call(ctx.Part<devlink::Handlers>().StepProgressBar2);
  // The entry is logged before the port is checked, so the log also shows bytes that were never
  // sent.
  Memo_WriteEntry(ctx, bytes);
  auto& d = ctx.Part<DialLayer>();
  // After an error nothing more is sent until the flag is cleared, as ModemTestPortSetUp does.
  // This keeps the error message from repeating with every command.
  if (d.PortErrRS) return;
  auto& port = ctx.Part<devlink::SerialFacade>();
  if (!port.Active().PortPresent()) {
    d.PortErrRS = 1;
    return;
  }
  if (!port.SendStrRS(bytes)) {
    d.PortErrRS = 1;
    ctx.ui().Message(devlink::WithLinkPlace(ctx, devlink::ComPortErrorText(ctx.shell.LangUI)), Icon::Error);
  }
}

void TesModReceive(shell::AppContext& ctx, const QByteArray& chunk) {
  if (chunk.isEmpty()) return;
  // This text is handled as a port event and not as modem output: it isn't logged, and the port is
  // set up again after a short delay.
  if (chunk.contains("Comm Event")) {
    ctx.Part<devlink::ClassicLink>().RxBufRS.clear();
    // The timer belongs to ManualModem, so its handler comes from RegisterManualModem.
    ctx.Part<ManualModem>().Timer_ResetInipRS.Start(kResetInipMs);
    return;
  }
  Memo_ReadEntry(ctx, chunk);
}

void SendAtField(shell::AppContext& ctx, const QString& text) {
  if (!text.isEmpty()) SendModemText(ctx, QStringLiteral("AT") + text, true);
}

void SendSimField(shell::AppContext& ctx, const QString& text) {
  if (!text.isEmpty()) SendModemText(ctx, text, false);
}

void SendHexField(shell::AppContext& ctx, const QString& text) {
  const QByteArray bytes = HexInputBytes(text);
  if (!bytes.isEmpty()) SendTestRaw(ctx, bytes);
}

void StartGridCommand(shell::AppContext& ctx, int row) {
  auto& t = T(ctx);
  if (!t.gridEnabled || row < 0 || row >= t.StringGrid_ATcom.size()) return;
  // A copy is taken because remove changes the string; the command itself is sent with its inner
  // blanks.
  QString command = t.StringGrid_ATcom[row].command;
  if (command.remove(u' ').isEmpty()) return;
  t.started[row] = true;
  SendModemText(ctx, t.StringGrid_ATcom[row].command, true);
  t.startedRow = row;
  // Further grid commands are ignored until Timer_StartAT unlocks the grid and clears the mark of
  // startedRow.
  t.gridEnabled = false;
  t.Timer_StartAT.Start(kStartATMs);
}

bool OpenModemTest(shell::AppContext& ctx) {
  T(ctx).ModemTestMode = 1;
  if (!archives::CorPortPresent(ctx)) return false;
  ModemTestPortSetUp(ctx);
  return true;
}

void ModemTestPortSetUp(shell::AppContext& ctx) {
  // Cleared first, because SendTestRaw sends nothing while the flag is set.
  ctx.Part<DialLayer>().PortErrRS = 0;
  devlink::Call(ctx.Part<devlink::Handlers>().CallInitPort);
}

void ModemTestSettings(shell::AppContext& ctx) {
  shell::Call(ctx.Part<shell::MainHooks>().ShowInRS232);
  // The port is closed here and set up again by the tResetRS handler, which reads the settings
  // first so that changed ones take effect.
  devlink::ClosePortCor(ctx);
  T(ctx).tResetRS.Start(kResetRSMs);
}

bool ModemTestHintsOn(shell::AppContext& ctx) { return ctx.Part<ConsoleState>().HintsOn; }

void CloseModemTest(shell::AppContext& ctx) {
  devlink::ClosePortCor(ctx);
  T(ctx).ModemTestMode = 0;
}

void RegisterModemTest(shell::AppContext& ctx) {
  auto& t = T(ctx);
  t.Timer_StartAT.onTimeout = [&ctx] {
    auto& m = T(ctx);
    m.Timer_StartAT.Stop();
    // The range is checked because the grid may have been loaded again with fewer rows while the
    // timer ran.
    if (m.startedRow >= 0 && m.startedRow < m.started.size()) m.started[m.startedRow] = false;
    m.gridEnabled = true;
  };
  t.tResetRS.onTimeout = [&ctx] {
    shell::ReadSettings(ctx);
    T(ctx).ModemTestMode = 1;
    ModemTestPortSetUp(ctx);
  };
  auto& h = ctx.Part<devlink::Handlers>();
  h.ModemTestOpen = [&ctx] { return T(ctx).ModemTestMode == 1; };
  h.TesModReceive = [&ctx](const QByteArray& chunk) { TesModReceive(ctx, chunk); };
}

}  // namespace polling
