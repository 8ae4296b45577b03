/*
 * Gives the parameter tests their shared ground: printers that make Qt strings and byte arrays
 * readable in failures, builders for raw value bytes, and a fixture that owns one temporary home.
 * The fixture's accessors return references into that home's context, so a change made through one
 * is seen by all code under test.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "support/temp_home.h"

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toHex(' ').toStdString() << '"'; }

namespace paramtest {

inline QByteArray Bytes(std::initializer_list<int> b) {
  QByteArray out;
  for (int x : b) out.append(char(x));
  return out;
}

inline QByteArray Single(float v) {
  // Copies the float in the host's own byte order, whereas DWord fixes little-endian order itself.
  QByteArray out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

inline QByteArray DWord(quint32 v) {
  QByteArray out(4, '\0');
  qToLittleEndian(v, out.data());
  return out;
}

// A fresh program folder with the parameter state, the record and the request recorder.
class ParamTest : public ::testing::Test {
 public:
  ParamTest() {
    // No port: each request is only recorded (start byte of every 0x40 read with one block to go).
    link().RawPortMode = 1;
    ctx().Part<devlink::Handlers>().StepProgressBar2 = [this] {
      const devlink::ClassicLink& L = link();
      // -1 marks a step that was not a one-block 0x40 request, so it still shows up in the list.
      requests << (L.ReqCmdRS == 0x40 && L.ReqBlocksRS == 1 ? int(L.ReqArgRS) : -1);
    };
  }
  shell::AppContext& ctx() { return home_.ctx(); }
  testsupport::TempHome& home() { return home_; }
  devlink::ClassicLink& link() { return ctx().Part<devlink::ClassicLink>(); }
  params::ParamState& ps() { return ctx().Part<params::ParamState>(); }
  params::ModelProfile& prof() { return ctx().Part<params::ModelProfile>(); }
  params::CorrectRecord& rec() { return ctx().Part<params::CorrectRecord>(); }
  void Slot(int n, const QByteArray& bytes) { ps().ParamTable[n] = bytes; }
  // The text ends at its first zero byte; values with embedded zeros go through Slot.
  void SlotText(int n, const char* text) { ps().ParamTable[n] = QByteArray(text); }

  QList<int> requests;

 private:
  testsupport::TempHome home_;
};

}  // namespace paramtest
