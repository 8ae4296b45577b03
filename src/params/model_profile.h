#pragma once
#include <QString>
#include <array>

namespace params {

// The model and firmware profile of the connected corrector.
struct ModelProfile {
  std::array<quint8, 11> ModelFlags{};
  QString ModelName;
  qint64 VersCode = 0;
  quint16 ServLimit = 0;
  quint8 ServBlocks = 0;
  quint8 NewCorFlag = 0;  // 1 for a corrector of the newer (paged-memory) type

  bool Flag(int i) const { return ModelFlags[i] != 0; }
  void Set(int i, bool on) { ModelFlags[i] = on ? 1 : 0; }
  // JLR models: 1.01 type (letters F, R) or 2.01 type (f, r).
  bool IsJlr() const { return Flag(9) || Flag(10); }
  // Models with the longer parameter area (parameters 145..184).
  bool IsNewerModel() const { return Flag(7) || IsJlr(); }
  // The T model or the JLR 2.01 type: the shorter method and sensor lists.
  bool IsShortListModel() const { return Flag(5) || Flag(10); }
};

}  // namespace params
