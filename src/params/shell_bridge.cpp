#include "shell_bridge.h"

#include <QDate>
#include <QDateTime>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "shell/app_context.h"

namespace params::bridge {

namespace {
double Safe(double v) { return std::isfinite(v) ? v : 0.0; }
const char* const kUnitCaps3[12] = {"МПа", "МПа", "MPa", "кгс/см2", "кгс/см2", "kgf/cm2",
                                    "м.куб", "м.куб", "m.cube", "кг", "кг", "kg"};
const char* const kOnOff[6] = {"ВКЛ.", "ВКЛ.", "ON", "ВИМК.", "ВЫКЛ.", "OFF"};
int Lang(shell::AppContext& ctx) { return ctx.shell.LangUI >= 1 && ctx.shell.LangUI <= 3 ? ctx.shell.LangUI : 2; }
}  // namespace

QString FloatToTextTrim(int width, int places, double value) {
  QString t = QString::number(Safe(value), 'f', places).rightJustified(width, ' ');
  const int dot = t.indexOf('.');
  if (dot >= 0 && t.size() - dot - 1 >= 6) {
    int last = -1;
    for (int i = 1; i <= 6; ++i)
      if (t[dot + i] != '0') last = i;
    t = t.left(last < 0 ? dot : dot + last + 1);
  }
  return RemoveSpaces(t);
}

QString FloatToText95(double value) {
  QString t = QString::number(Safe(value), 'f', 5).rightJustified(9, ' ');
  while (t.endsWith('0')) t.chop(1);
  if (t.endsWith('.')) t.chop(1);
  return t;
}

QString MilliToText(shell::AppContext& ctx, qint64 v) {
  const int n = VolDecimals(ctx);
  const quint64 a = v < 0 ? quint64(-v) : quint64(v);
  quint64 i = a / 1000;
  double f = double(a % 1000) / 1000.0;
  const double scale = std::pow(10.0, n);
  f = std::floor(f * scale + 0.5) / scale;
  if (f >= 1.0) {
    ++i;
    f = 0;
  }
  QString t = QString::number(i);
  if (n > 0) t += FloatToTextTrim(1, n, f).mid(1, n + 1);
  return v < 0 ? "-" + t : t;
}

float BytesToSingleSafe(const QByteArray& four) {
  if (four.size() < 4) return 0;
  float f;
  std::memcpy(&f, four.constData(), 4);
  return std::isfinite(f) ? f : 0.0f;
}

quint32 Str4ToDWord(const QByteArray& four) {
  QByteArray b = four.left(4);
  b.resize(4, '\0');
  return qFromLittleEndian<quint32>(b.constData());
}

qint64 TextToInt64Safe(const QString& text) {
  bool ok = false;
  const qint64 v = RemoveSpaces(text).toLongLong(&ok);
  return ok ? v : 0;
}

double TextToRealSafe(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? Safe(v) : 0.0;
}

QString RemoveSpaces(const QString& text) {
  QString t = text;
  t.remove(' ');
  return t;
}

QString DropCtrlChars20(const QString& text) {
  QString t;
  for (QChar c : text)
    if (c.unicode() > 20) t += c;
  return t;
}

QString PadLeft(QChar fill, const QString& text, int n) { return text.rightJustified(n, fill); }

QString MinBytesToDateTimePacked(const QByteArray& three, bool& valid) {
  QByteArray b = three.left(3);
  b.resize(4, '\0');
  const quint32 minutes = qFromLittleEndian<quint32>(b.constData());
  const QDateTime t = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(qint64(minutes) * 60);
  valid = minutes != 0 && t.date() <= QDate(2031, 11, 24);
  return t.toString("dd.MM.yyyyHH:mm");
}

QChar TimeSep() { return ':'; }

QString UnitCaption(shell::AppContext& ctx, int row) { return QString::fromUtf8(kUnitCaps3[row * 3 + Lang(ctx) - 1]); }
QString OnOffCaption(shell::AppContext& ctx, bool on) { return QString::fromUtf8(kOnOff[(on ? 0 : 3) + Lang(ctx) - 1]); }
int VolDecimals(shell::AppContext&) { return 2; }
void ReloadVolDecimals(shell::AppContext&) {}

}  // namespace params::bridge
