/*
 * Tests the parallel key by writing 64-byte pages through all four chips and comparing each with
 * what is read back. FlashStartStop writes a trial page near the end of chip 3, then page 0 of
 * chip 0, and runs the loop that calls FlashTestStep. Each step checks the page written before it
 * and writes the next, so LptChip, LptAddr and FlashWrBuf must keep describing the page still
 * unchecked. Clearing FlashRunning ends the loop, whether by a button, a failure or the last page.
 */
#include "flash_test.h"

#include "key_state.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"

namespace archives {

namespace {

using Icon = shell::UiPort::Icon;
constexpr int kPagesPerChip = kLptChipSize / 64;

FlashState& Flash(shell::AppContext& ctx) { return ctx.Part<KeyState>().flash; }
LptLink& Lpt(shell::AppContext& ctx) { return ctx.Part<KeyState>().lpt; }

void ShowIdle(FlashState& f) {
  f.caption = QStringLiteral(u"ПУСК");
  f.captionRed = false;
}

void WritePage(shell::AppContext& ctx) {
  LptLink& L = Lpt(ctx);
  LptWritePage64(L, L.LptChip, L.LptAddr, Flash(ctx).FlashWrBuf);
}

QString WriteErrorText(shell::AppContext& ctx) {
  const LptLink& L = Lpt(ctx);
  // The row is the page number over the whole key, from 0: chip 1, address 64 gives (32768 + 64) /
  // 64 = 513.
  return QStringLiteral(u"\"ДРН-1 ошибка записи!!!\" строка:") + QString::number((L.LptChip * kLptChipSize + L.LptAddr) / 64);
}

// A failed test: state idle, timer off, the error box.
void Fail(shell::AppContext& ctx, const QString& text) {
  FlashState& f = Flash(ctx);
  f.FlashRunning = 0;
  f.Timer1 = false;
  ShowIdle(f);
  ctx.ui().Message(text, Icon::Error);
}

// Writes the page again after a power cycle, or fails on the fifth failure in a row.
void Retry(shell::AppContext& ctx, const QString& failText) {
  FlashState& f = Flash(ctx);
  // Four retries are allowed: the count goes 0 to 4 over them, and the fifth failure finds it
  // above 3. A page that verifies sets it back to 0.
  if (f.FlashFailCount > 3) {
    Fail(ctx, failText);
    return;
  }
  LptPowerCycle(Lpt(ctx));
  ++f.FlashFailCount;
  // Neither the address nor FlashWrBuf has changed, so this writes the same page with the same
  // data.
  WritePage(ctx);
}

}  // namespace

void FillTestPattern(shell::AppContext& ctx) {
  FlashState& f = Flash(ctx);
  f.FlashWrBuf.resize(64);
  for (int w = 0; w < 32; ++w) {
    quint16 v = 0;
    // The counter runs on from page to page, so pages within a chip differ and a write that lands
    // at a wrong address shows up. The other patterns are all zeros or all ones.
    if (f.pattern == 0) v = f.FlashPatCounter++;
    else if (f.pattern == 1) v = f.FlashPatCounter = 0;
    else v = f.FlashPatCounter = 0xFFFF;
    // High byte first: the word 0x1B54 is stored as 0x1B, 0x54.
    f.FlashWrBuf[2 * w] = char(v >> 8);
    f.FlashWrBuf[2 * w + 1] = char(v & 0xFF);
  }
}

void FlashStartStop(shell::AppContext& ctx) {
  FlashState& f = Flash(ctx);
  LptLink& L = Lpt(ctx);
  f.Gauge1 = 0;
  f.Gauge1Max = 4 * kPagesPerChip;
  f.channelFails = f.writeFails = 0;
  // The same button stops a test: the delays in the loop below let this call come in while the
  // first is still running, and that loop then sees the cleared flag.
  if (f.FlashRunning) {
    f.FlashRunning = 0;
    ShowIdle(f);
    f.Timer1 = false;
    return;
  }
  if (!ctx.ui().Confirm(QStringLiteral(u"Тест ДРН-1 запустить? Данные корректора на ДРН-1 стираются"))) return;
  f.FlashFailCount = 0;
  f.FlashRunning = 1;
  f.caption = QStringLiteral(u"СТОП");
  f.captionRed = true;
  LptPowerCycle(L);
  f.StaticText3 = QStringLiteral("00") + ctx.shell.TimeSep + QStringLiteral("00");
  f.FlashStartTime = ctx.clock().Now();
  L.LptAddr = 0;
  L.LptChip = 3;
  f.FlashPatCounter = 0x1B54;
  FillTestPattern(ctx);
  LptWritePage64(L, 3, 0x7F00, f.FlashWrBuf);
  if (!L.LptAck) {
    Fail(ctx, WriteErrorText(ctx));
    return;
  }
  shell::DelayMs(10);  // the chip's write cycle
  f.FlashStartTime = ctx.clock().Now();
  L.LptAddr = 0;
  L.LptChip = 0;
  FillTestPattern(ctx);
  WritePage(ctx);
  if (f.SpinEdit1 < 1) f.SpinEdit1 = 1;
  const int t = f.SpinEdit1;
  f.Timer1 = true;
  shell::DelayMs(t);
  while (f.FlashRunning) {
    // Gives the chip time to finish its write before the page is read back, and lets a stop
    // arrive, hence the second test of the flag.
    shell::DelayMs(t);
    if (!f.FlashRunning) break;
    ++f.Gauge1;
    FlashTestStep(ctx);
  }
}

void FlashTestStep(shell::AppContext& ctx) {
  FlashState& f = Flash(ctx);
  LptLink& L = Lpt(ctx);
  // LptAck is still that of the last page write, so a write without an answer is counted as a
  // channel failure and not read back.
  if (!L.LptAck) {
    ++f.channelFails;
    Retry(ctx, QStringLiteral(u"\"ДРН-1 ошибка обмена!!!\""));
    return;
  }
  f.FlashRdBuf = LptReadPage64(L, L.LptChip, L.LptAddr);
  if (f.FlashRdBuf != f.FlashWrBuf) {
    ++f.writeFails;
    Retry(ctx, WriteErrorText(ctx));
    return;
  }
  f.FlashFailCount = 0;
  L.LptAddr = quint16(L.LptAddr + 64);
  // The 16-bit address can reach the chip size without wrapping: 0x7FC0 + 64 = 0x8000, which ends
  // the chip.
  if (L.LptAddr < kLptChipSize) {
    FillTestPattern(ctx);
    WritePage(ctx);
    return;
  }
  f.FlashPatCounter = 0;
  L.LptAddr = 0;
  if (L.LptChip < 3) {
    ++L.LptChip;
    FillTestPattern(ctx);
    WritePage(ctx);
    // A new chip that does not answer its first write fails the test at once, without the retries
    // other pages get.
    if (!L.LptAck) Fail(ctx, WriteErrorText(ctx));
    return;
  }
  f.Timer1 = false;
  f.Gauge1 = 0;
  ShowIdle(f);
  f.FlashRunning = 0;
  ctx.ui().Message(QStringLiteral(u"\"ТЕСТ НОРМА\""), Icon::Info);
}

void FlashTimerTick(shell::AppContext& ctx) {
  FlashState& f = Flash(ctx);
  // A clock set back during the test shows zero instead of a negative time. 3725 seconds give 1,
  // 02 and 05 around the separators.
  const qint64 s = qMax<qint64>(0, f.FlashStartTime.secsTo(ctx.clock().Now()));
  const QChar sep = ctx.shell.TimeSep;
  f.StaticText3 = QString::number(s / 3600) + sep + QString::number(s / 60 % 60).rightJustified(2, '0') + sep +
                  QString::number(s % 60).rightJustified(2, '0');
}

void FlashCancel(shell::AppContext& ctx) { Flash(ctx).FlashRunning = 0; }

}  // namespace archives
