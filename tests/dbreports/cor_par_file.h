#pragma once
#include <QString>
#include <gtest/gtest.h>

#include "database/param_file.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"

namespace dbreportstest {

// The parameter file Param\p_<ident>.000 of a corrector of version V47a as the program writes
// it: its serial (slot 99), enterprise (slots 113-120) and branch (slots 121-128) in the
// parameter table, four characters a slot, and the contract hour 10 (slot 1, byte 3).
inline void WriteCorParFile(shell::AppContext& ctx, const QString& ident, const QString& serial,
                            const QString& org = QStringLiteral(u"ООО Газ"), const QString& branch = QStringLiteral("B")) {
  params::ParamState& ps = ctx.Part<params::ParamState>();
  for (QByteArray& slot : ps.ParamTable) slot.clear();
  ps.ParamTable[1] = QByteArray("\x00\x00\x0a\x00", 4);
  ps.ParamTable[99] = shell::ToCp1251(serial);
  for (int i = 0; i < 8; ++i) {
    ps.ParamTable[113 + i] = shell::ToCp1251(org.mid(i * 4, 4));
    ps.ParamTable[121 + i] = shell::ToCp1251(branch.mid(i * 4, 4));
  }
  params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  cor.SetText(params::StaticText1, serial);
  cor.SetText(params::StaticText2, QStringLiteral("MESK-1.01  V47a 2264"));
  ASSERT_TRUE(database::WrParFile(ctx, ident));
}

}  // namespace dbreportstest
