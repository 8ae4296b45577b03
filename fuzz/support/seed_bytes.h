#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>

namespace fuzzsupport {

// The bytes given as numbers, as a seed spells out a frame.
inline QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(char(v));
  return out;
}

// A file the program's own writer made, empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace fuzzsupport
