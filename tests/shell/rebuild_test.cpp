/*
 * Checks two parts of the rebuild feature: a 128-byte marker file that is written under Rebuild
 * and copied to Current, and the timed wait for a separate rebuild program. The marker tests write
 * real files in temporary folders and compare the returned verdict with the bytes on disk. The
 * tool test starts no program: it puts its own hooks into the context, and a poll counter answers
 * whether the tool is running.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/rebuild_marker.h"
#include "shell/rebuild_tool.h"
#include "support/temp_home.h"

namespace {

using testsupport::TempHome;

QByteArray Marker(quint8 edition) { return shell::MakeRebuildMarker(edition); }

TEST(RebuildMarker, WrittenFileHasSizeMarkersAndRandomBytesBelow255) {
  TempHome home;
  for (quint8 edition : {1, 2}) {
    home.ctx().shell.ProgEdition = edition;
    ASSERT_TRUE(shell::WriteRebuildMarker(home.ctx()));
    const QByteArray bytes = home.Read("Rebuild\\c_VD.000");
    ASSERT_EQ(bytes.size(), 128);
    // The family bytes sit at three fixed positions and do not depend on the edition, unlike the
    // byte checked next.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bytes[shell::marker::kFamilyPos[i]], shell::marker::kFamilyValue[i]);
    EXPECT_EQ(bytes[shell::marker::kEditionPos], edition == 2 ? shell::marker::kViewer : shell::marker::kNotViewer);
    // The cast matters: where char is signed, a 0xFF byte reads as -1 and would never equal 255,
    // so the check could not fail.
    for (char b : bytes) EXPECT_NE(quint8(b), 255);
  }
  EXPECT_NE(Marker(1), Marker(1));  // the filler is random
}

// A marker passes when the folder holds no program, or just the one that fits it: Tavo_V for
// edition 2, Tavo_D for edition 1. With both programs there, either marker fails.
TEST(RebuildMarker, CopyChecksTheMarkerAgainstTheProgramsOfTheFolder) {
  struct Case { const char* name; quint8 edition; QStringList programs; bool ok; };
  const Case cases[] = {
      {"neither, dispatcher marker", 1, {}, true},
      {"neither, viewer marker", 2, {}, true},
      {"viewer program, viewer marker", 2, {"Tavo_V.exe"}, true},
      {"viewer program, dispatcher marker", 1, {"Tavo_V.exe"}, false},
      {"dispatcher program, dispatcher marker", 1, {"Tavo_D.exe"}, true},
      {"dispatcher program without suffix, viewer marker", 2, {"Tavo_D"}, false},
      {"both programs, viewer marker", 2, {"Tavo_V.exe", "Tavo_D.exe"}, false},
      {"both programs, dispatcher marker", 1, {"Tavo_V.exe", "Tavo_D.exe"}, false},
  };
  for (const Case& c : cases) {
    // Both folders are new for each case, so program files from an earlier row cannot affect a
    // later one.
    TempHome home;
    QTemporaryDir synch;
    QDir(synch.path()).mkpath("Rebuild");
    QFile f(synch.filePath("Rebuild/c_VD.000"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Marker(c.edition));
    // Closing flushes the buffered bytes, so the copy below finds all 128 on disk.
    f.close();
    // Opening for writing creates an empty file, so the verdict can rest only on the program's
    // name.
    for (const QString& p : c.programs) QFile(synch.filePath(p)).open(QIODevice::WriteOnly);
    // The stored folder ends in a backslash.
    EXPECT_EQ(shell::CopyRebuildMarker(home.ctx(), synch.path() + "\\"), c.ok) << c.name;
    // The file reaches Current in the refused cases too; false reports the mismatch, not a copy
    // left undone.
    EXPECT_EQ(home.Read("Current\\c_VD.000").size(), 128) << c.name;
    EXPECT_TRUE(home.ui().messages.isEmpty()) << c.name;
  }
}

TEST(RebuildMarker, DamagedOrShortMarkerIsRefused) {
  TempHome home;
  QByteArray good = Marker(1);
  QByteArray shortOne = good.left(127);
  QByteArray badFamily = good;
  // Flipping the lowest bit guarantees a byte that differs from the right one, whatever its value.
  badFamily[shell::marker::kFamilyPos[1]] = char(quint8(badFamily[shell::marker::kFamilyPos[1]]) ^ 0x01);
  QByteArray badEdition = good;
  badEdition[shell::marker::kEditionPos] = 0;
  home.Write("Current\\c_VD.000", good);
  // The intact marker has to pass first, or the refusals below would prove nothing about the
  // damage.
  EXPECT_TRUE(shell::CheckRebuildMarker(home.ctx(), home.Path("")));
  for (const QByteArray& bytes : {shortOne, badFamily, badEdition, QByteArray()}) {
    home.Write("Current\\c_VD.000", bytes);
    EXPECT_FALSE(shell::CheckRebuildMarker(home.ctx(), home.Path("")));
  }
  QFile::remove(home.Path("Current\\c_VD.000"));
  EXPECT_FALSE(shell::CheckRebuildMarker(home.ctx(), home.Path("")));
}

TEST(RebuildMarker, CopyReplacesAnOldTargetAndFailsWithoutSource) {
  TempHome home;
  QTemporaryDir synch;
  // The folder has no Rebuild directory yet, so there is nothing to copy.
  EXPECT_FALSE(shell::CopyRebuildMarker(home.ctx(), synch.path()));
  home.Write("Current\\c_VD.000", "old");
  QDir(synch.path()).mkpath("Rebuild");
  QFile f(synch.filePath("Rebuild/c_VD.000"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Kept in a variable because a second call would give other random filler and the comparison
  // below would fail.
  const QByteArray fresh = Marker(1);
  f.write(fresh);
  f.close();
  EXPECT_TRUE(shell::CopyRebuildMarker(home.ctx(), synch.path()));
  EXPECT_EQ(home.Read("Current\\c_VD.000"), fresh);
}

// Stands in for the tool's process and counts time in polls. With appearAfter 2 and runFor 3,
// polls 1 and 2 say no, 3 to 5 say yes, and 6 says no again.
struct FakeTool {
  int appearAfter = 0;  // polls before the tool shows up; -1 never
  int runFor = 0;       // polls it keeps running; -1 for ever
  int polls = 0;
  bool Running() {
    ++polls;
    if (appearAfter < 0 || polls <= appearAfter) return false;
    return runFor < 0 || polls <= appearAfter + runFor;
  }
};

TEST(RebuildTool, WaitsAreBoundedAndTheOutcomeReported) {
  struct Case { const char* name; quint8 request; bool starts; int appear, run; shell::RebuildOutcome out; int messages; };
  const Case cases[] = {
      {"not requested", 0, true, 0, 1, shell::RebuildOutcome::NotRequested, 0},
      {"start refused", 1, false, 0, 1, shell::RebuildOutcome::NotStarted, 1},
      {"never appears", 1, true, -1, 0, shell::RebuildOutcome::NotStarted, 1},
      {"runs and ends", 1, true, 2, 3, shell::RebuildOutcome::Finished, 0},
      {"never ends", 1, true, 1, -1, shell::RebuildOutcome::TimedOut, 1},
  };
  for (const Case& c : cases) {
    TempHome home;
    auto& state = home.ctx().Part<shell::MainState>();
    state.RebuildRequest = c.request;
    // Short limits keep the timeout cases quick, yet at 5 ms a poll they leave ample room for the
    // tool that appears on poll 3 and is gone on poll 6.
    state.RebuildStartWaitMs = 60;
    state.RebuildEndWaitMs = 120;
    state.RebuildPollMs = 5;
    FakeTool tool{c.appear, c.run};
    auto& hooks = home.ctx().Part<shell::MainHooks>();
    // The hooks capture this iteration's locals by reference, so they must not be called after it
    // ends.
    hooks.StartRebuildExe = [&] { return c.starts; };
    QString asked;
    hooks.IsExeRunning = [&](const QString& name) {
      asked = name;
      return tool.Running();
    };
    EXPECT_EQ(shell::RunRebuildTool(home.ctx()), c.out) << c.name;
    EXPECT_EQ(home.ui().messages.size(), c.messages) << c.name;
    // A tool that timed out counts as not done, just like one that never started.
    EXPECT_EQ(state.RebuildDone, c.out == shell::RebuildOutcome::Finished ? 1 : 0) << c.name;
    // The name is checked only here, since a run that ends before any poll leaves it empty.
    if (c.out == shell::RebuildOutcome::Finished) {
      EXPECT_EQ(asked, "Wum_KF.exe");
    }
  }
}

}  // namespace
