/*
 * Builds the command frames of the serial memory key and judges its answers, with no state of its
 * own. A command is made without its check byte; WithDrnCheck adds that, and DrnAnswerLen works
 * out from the same frame how many bytes must come back. That length is what the answer check and
 * the diagnosis compare the received bytes with.
 */
#include "drn_frames.h"

#include "shell/byte_conv.h"
#include "shell/str_routines.h"

namespace archives {

namespace {
QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray b;
  for (int x : v) b.append(char(x));
  return b;
}
}  // namespace

QByteArray DrnVersionCmd() { return Bytes({0x00, 0x00, 0x20}); }
QByteArray DrnStatesCmd(bool eightZones) { return Bytes({0x00, 0x03, eightZones ? 0x08 : 0x10}); }
QByteArray DrnProgressCmd() { return Bytes({0x00, 0x01, 0x04}); }
QByteArray BuildDrnBlockCmd(int zone, int block) {
  // Zone and block make one number across the key: zone 3, block 5 is 1541, or 0x605, and gives 26
  // 05 00. The largest, 8191, has a high byte of 0x1F, so it does not reach the 0x20 bit. Count 0
  // stands for the 266-byte answer.
  return Bytes({0x20 | (((zone * kDrnBlocksPerZone + block) >> 8) & 0xFF), block & 0xFF, 0x00});
}
QByteArray DrnTestCmd() { return Bytes({0x80, 0x01, 0x02, 0x3C, 0xC3}); }
QByteArray DrnEraseCmd() { return Bytes({0x80, 0x03, 0x02, 0x55, 0xAA}); }

QByteArray WithDrnCheck(const QByteArray& frame) { return frame + char(shell::CheckSumNot(frame)); }

int DrnAnswerLen(const QByteArray& frame) {
  if (frame.size() < 3) return 0;
  if (quint8(frame[0]) & 0x80) return 3;
  const int count = quint8(frame[2]);
  return count == 0 ? kDrnBlockAnswer : count + 2;
}

bool CheckDrnAnswerBytes(const QByteArray& rx, int n, QByteArray* payload) {
  // Bytes past n are ignored, and payload is left untouched on failure.
  if (n < 2 || rx.size() < n || quint8(rx[0]) == 0xEE) return false;
  if (quint8(rx[n - 1]) != shell::CheckSumNot(rx.left(n - 1))) return false;
  if (payload) *payload = rx.mid(1, n - 2);
  return true;
}

bool DrnBlockSumOk(const QByteArray& payload) {
  if (payload.size() < 264) return false;
  QByteArray inv = payload.left(264);
  for (char& c : inv) c = char(~c);
  quint32 sum = 0;
  // The 130 words add up to at most 8519550, so the 32-bit sum cannot wrap.
  for (int i = 0; i < 260; i += 2) sum += shell::Str2ToWord(inv, i);
  return sum == shell::Str4ToDWord(inv, 260);
}

QList<int> DiagnoseDrnAnswer(const QByteArray& rx, int n) {
  if (rx.isEmpty()) return {0};
  if (quint8(rx[0]) == 0xEE) {
    QList<int> boxes;
    const quint8 bits = rx.size() > 1 ? quint8(rx[1]) : 0;
    // One error answer can tick several boxes: EE 05 has bits 0x04 and 0x01 and gives 5 and 7.
    const std::pair<quint8, int> map[] = {{0x02, 4}, {0x04, 5}, {0x08, 6}, {0x01, 7}, {0x10, 8}};
    for (const auto& [bit, box] : map)
      if (bits & bit) boxes << box;
    return boxes;
  }
  QList<int> boxes;
  if (rx.size() != n) boxes << 1;
  if (quint8(rx[0]) != 0xCC && quint8(rx[0]) != 0xDD) boxes << 2;
  // The check byte is tested only when n bytes came, as a shorter answer has none at that place.
  if (rx.size() >= n && n >= 2 && quint8(rx[n - 1]) != shell::CheckSumNot(rx.left(n - 1))) boxes << 3;
  return boxes;
}

QString DrnErrBoxCaption(int index) {
  static const char* const kCaptions[] = {
      "Нет ответа от ДРН", "Ошибочное число данных", "Информация не идентифицирована",
      "Ошибка контрольной суммы", "Ошибочное число данных", "Неверный параметр",
      "Мало байт - убежала скорость", "Ошибка контрольной суммы", "Ошибочная команда"};
  return index >= 0 && index < 9 ? QString::fromUtf8(kCaptions[index]) : QString();
}

QString DrnZoneStateText(quint8 state) {
  switch (state & 7) {
    case 0: return QStringLiteral(u"Нет данных");
    case 1: return QStringLiteral(u"Запись неполная");
    case 3: return QStringLiteral(u"Нормальная запись");
    case 5: return QStringLiteral(u"Ошибка конт.сум.O");
    case 6: return QStringLiteral(u"Ошибка конт.сум.Д");
    case 7: return QStringLiteral(u"Старая версия прогр.");
    default: return QString();
  }
}

QString DrnStateBytesText(const QByteArray& states, int firstZone) {
  QString t;
  for (int i = 0; i < states.size(); ++i)
    t += QStringLiteral(u"№") + shell::IntToHexText(firstZone + i, 1) + "-" +
         shell::IntToHexText(quint8(states[i]), 2) + " | ";
  return t;
}

}  // namespace archives
