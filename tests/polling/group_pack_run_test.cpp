// The group pack runs against real packs: the group's packs written by us are read by the
// independent Python reader (tests/polling/qbd_pack.py, Python's zlib), and packs written by
// that Python writer are read by us; the tables are SQLite files through Qt SQL.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "archives/paged/device_lists.h"
#include "database/kinds.h"
#include "database/registry_fixture.h"
#include "pack_fixture.h"
#include "pack_running_ui.h"
#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/packs/cor_pack_files.h"
#include "polling/packs/group_pack_run.h"
#include "polling/packs/packs_register.h"
#include "shell/codec1251.h"

namespace pollingtest {
namespace {

using polling::LogColour;

class GroupPackRunTest : public ::testing::Test, public dbtest::RegistryHome {
 protected:
  // The recorder stays a plain pointer because the context takes ownership of the interface. It is
  // valid as long as that interface is not replaced.
  GroupPackRunTest() {
    auto ui = std::make_unique<PackRunningUi>(ctx());
    recorder = ui.get();
    ctx().SetUi(std::move(ui));
    polling::RegisterPacks(ctx());
    idA = RegisterWithFiles(QStringLiteral("000111"), "A");
    idB = RegisterWithFiles(QStringLiteral("000222"), "B");
  }
  // A registered corrector with its parameter file and an hourly table of one row.
  QString RegisterWithFiles(const QString& serial, const QByteArray& tag) {
    // The identifier is read right after registering, while this corrector is still the current
    // one. The tag at the end of the 300 bytes makes the two parameter files differ, so a mix-up
    // between devices would show.
    EXPECT_TRUE(Register(serial));
    const QString id = archives::GetCorIdent(ctx());
    Append(database::kind::nHour, id, {});
    Write(QStringLiteral("Param\\p_%1.000").arg(id), QByteArray(300, 'p') + tag);
    return id;
  }
  void Write(const QString& relative, const QByteArray& bytes) { WriteFile(Path(relative), bytes); }
  // The group "Юг" of the two correctors and one that is not registered, selected in the console.
  void MakeGroup() {
    // The identifier is padded on the left to ten characters: t999999 becomes three blanks and the
    // seven characters.
    const auto line = [](const QString& id) { return QStringLiteral("3*1*") + id.rightJustified(10); };
    const QStringList index = {QStringLiteral("1/g1/Юг")};
    // The unregistered device stands between the two registered ones, so that skipping it is
    // tested in the middle of a run and not just at its end.
    const QStringList group = {QStringLiteral("0*Юг"), QStringLiteral("2*010000000000"), line(idA),
                               line(QStringLiteral("t999999")), line(idB)};
    Write(QStringLiteral("Group\\name_G.000"), Lines1251(index));
    Write(QStringLiteral("Group\\g1"), Lines1251(group));
    // Both files must be on disk before the list is loaded, and the list filled before its first
    // group can be selected.
    polling::LoadGrList(ctx());
    ctx().Part<polling::ChargRecord>().CheckListBox_ChGroup.SetItemIndex(0);
  }
  static QByteArray Lines1251(const QStringList& lines) {
    QByteArray b;
    for (const QString& l : lines) b += shell::ToCp1251(l) + "\r\n";
    return b;
  }
  // The files of one corrector as the pack carries them: name -> content.
  QMap<QString, QByteArray> CorFiles(const QString& id) {
    // Asks for both names of each file number, passes over empty names and files that do not
    // exist, and drops the folder from the key, so the map can be compared with an unpacked
    // folder. It reads the disk at the time of the call, so a map taken before a run serves to
    // prove that nothing changed.
    QMap<QString, QByteArray> out;
    for (int i = 1; i <= polling::kPackFileCount; ++i)
      for (bool val : {false, true}) {
        const QString rel = polling::CorDataFileName(id, i, val);
        if (!rel.isEmpty() && QFile::exists(Path(rel))) out.insert(QFileInfo(Path(rel)).fileName(), ReadFile(Path(rel)));
      }
    return out;
  }
  polling::GroupPackState& group() { return ctx().Part<polling::GroupPackState>(); }
  int LogLines(const QString& part, LogColour colour) {
    int n = 0;
    // The condition adds 1 for a line that has both the colour and the text, else 0.
    for (const auto& l : group().winStep.Lines()) n += l.colour == colour && l.text.contains(part);
    return n;
  }
  QString LogText() {
    QStringList all;
    for (const auto& l : group().winStep.Lines()) all << l.text;
    return all.join('\n');
  }
  // Runs the ticks until the run ends.
  void RunSave() {
    // Mode 1 sets up a save. Each StepWrGr call is one tick, and false ends the run.
    polling::InitWrRdGr(ctx(), 1);
    ASSERT_TRUE(polling::StartGroupSave(ctx()));
    // The guard stops after 50 ticks, so a run that never ends fails its test instead of hanging
    // it.
    for (int guard = 0; polling::StepWrGr(ctx()) && guard < 50; ++guard) {
    }
  }
  void RunOpen(const QString& folder, const QList<bool>& ticks) {
    polling::InitWrRdGr(ctx(), 2);
    // Showing the folder fills PackTicked with one entry per pack found. The test's ticks
    // therefore go in afterwards and before the start, and must match the packs in number and
    // order.
    polling::ShowPackFolder(ctx(), folder);
    ASSERT_EQ(group().PackTicked.size(), ticks.size());
    group().PackTicked = ticks;
    ASSERT_TRUE(polling::StartGroupOpen(ctx()));
    for (int guard = 0; polling::StepRdGr(ctx()) && guard < 50; ++guard) {
    }
    // Closing resets the pack mode, which the tests check after the run.
    polling::CloseWrRdGr(ctx());
  }
  // A pack of the corrector's files written by the Python writer from a folder of its own.
  QString PythonPack(const QString& id, const QMap<QString, QByteArray>& files, const QString& path) {
    QTemporaryDir staging;
    // The pack says whose it is through id.000. An empty map thus still gives a pack that names
    // its corrector but carries no data files. The staging folder is deleted on return, so the
    // target path must lie outside it.
    WriteFile(staging.filePath("id.000"), id.toLatin1() + "\r\n");
    for (auto it = files.begin(); it != files.end(); ++it) WriteFile(staging.filePath(it.key()), it.value());
    EXPECT_TRUE(RunQbdScript(QStringLiteral("pack"), staging.path(), path));
    return path;
  }

  PackRunningUi* recorder = nullptr;
  QString idA, idB;
};

TEST_F(GroupPackRunTest, TheGroupSaveWritesAPackPerRegisteredDeviceThatPythonReadsBack) {
  MakeGroup();
  RunSave();
  const QString dir = Path(QStringLiteral("Mail_BD\\Юг\\"));
  for (const QString& id : {idA, idB}) {
    QTemporaryDir out;
    ASSERT_TRUE(RunQbdScript(QStringLiteral("unpack"), dir + id + ".qbd", out.path())) << id.toStdString();
    auto expected = CorFiles(id);
    // The pack holds one file more than the corrector has on disk, the id.000 with its identifier.
    expected.insert(QStringLiteral("id.000"), id.toLatin1() + "\r\n");
    EXPECT_EQ(FolderFiles(out.path()), expected) << id.toStdString();
  }
  // Two packs for three group lines: the unregistered device leaves no file behind.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(LogLines(QStringLiteral(u"СОХРАНИТЬ ДАННЫЕ ГРУППЫ ПРИБОРОВ: \"Юг\""), LogColour::Maroon), 1) << LogText().toStdString();
  EXPECT_EQ(LogLines(QStringLiteral(u"* старт: \"ТАВО-2.01"), LogColour::Blue), 2);
  EXPECT_EQ(LogLines(QStringLiteral(u"*1* норма: \"") + dir + idA + ".qbd\"", LogColour::Green), 1) << LogText().toStdString();
  // Device B is the third line of the group but carries number 2, as the unregistered device
  // before it is not counted.
  EXPECT_EQ(LogLines(QStringLiteral(u"*2* норма: \"") + dir + idB + ".qbd\"", LogColour::Green), 1);
  EXPECT_EQ(group().winStep.Lines().last().text, QStringLiteral(u"ДАННЫЕ ПРИБОРОВ ГРУППЫ СОХРАНЕНЫ!!!"));
  EXPECT_TRUE(recorder->messages.isEmpty()) << recorder->messages.join('\n').toStdString();
}

TEST_F(GroupPackRunTest, AStopEndsTheSaveBeforeTheNextDevice) {
  MakeGroup();
  polling::InitWrRdGr(ctx(), 1);
  ASSERT_TRUE(polling::StartGroupSave(ctx()));
  // One tick packs one device, so A's pack is complete before the stop is asked for.
  ASSERT_TRUE(polling::StepWrGr(ctx()));  // the first device's pack
  polling::StopWrRdGr(ctx());
  // The stop takes effect at the next tick, which ends the run with its own last line and leaves
  // A's pack in place.
  EXPECT_FALSE(polling::StepWrGr(ctx()));
  EXPECT_EQ(group().winStep.Lines().last().text, QStringLiteral(u"АВАРИЙНЫЙ ОСТАНОВ!!!"));
  EXPECT_EQ(QDir(Path(QStringLiteral("Mail_BD\\Юг\\"))).entryList(QDir::Files), QStringList{idA + ".qbd"});
}

TEST_F(GroupPackRunTest, AFolderThatCannotBeMadeStopsTheSaveBeforeItsFirstDevice) {
  MakeGroup();
  // The folder has to go first, since a plain file cannot take its name while it exists. With that
  // file in the way, the group's folder below it cannot be created.
  QDir(Path(QStringLiteral("Mail_BD"))).removeRecursively();
  Write(QStringLiteral("Mail_BD"), "a file where the folder belongs");
  polling::InitWrRdGr(ctx(), 1);
  EXPECT_FALSE(polling::StartGroupSave(ctx()));
  ASSERT_EQ(recorder->messages.size(), 1);
  EXPECT_TRUE(recorder->messages[0].startsWith(QStringLiteral(u"ОШИБКА!!! При создании директории: \"")));
  // A refused start leaves no run behind: a tick ends at once, and no window was opened.
  EXPECT_FALSE(polling::StepWrGr(ctx()));
  EXPECT_TRUE(recorder->opened.isEmpty());
}

TEST_F(GroupPackRunTest, TheGroupOpenReadsPythonsPacksSkipsUntickedAndRefusesADamagedOneWhole) {
  QTemporaryDir folder;
  auto packedA = CorFiles(idA);
  // The content differs from the local 301 bytes in both length and letter, so the later
  // comparison can only hold if the pack was really read.
  packedA[QStringLiteral("p_%1.000").arg(idA)] = QByteArray(120, 'q');  // the other side's parameters
  PythonPack(idA, packedA, folder.filePath("a.qbd"));
  const QString damaged = PythonPack(idB, {{QStringLiteral("p_%1.000").arg(idB), QByteArray(500, 'x')}}, folder.filePath("b.qbd"));
  QByteArray bytes = ReadFile(damaged);
  // Cutting seven bytes off the end damages the pack. It carries 500 bytes of 'x' for B, so even a
  // partial write would change B's files.
  bytes.chop(7);
  WriteFile(damaged, bytes);
  PythonPack(idB, {}, folder.filePath("c.qbd"));
  const auto beforeB = CorFiles(idB);

  // The ticks follow the order a, b, c: the good pack, the damaged one, and one left out.
  RunOpen(folder.path(), {true, true, false});

  EXPECT_EQ(CorFiles(idA), packedA) << LogText().toStdString();
  // B is untouched, which covers the damaged pack and the unticked one together.
  EXPECT_EQ(CorFiles(idB), beforeB);
  EXPECT_EQ(LogLines(QStringLiteral(u"*1* старт: \"a.qbd\""), LogColour::Blue), 1) << LogText().toStdString();
  EXPECT_EQ(LogLines(QStringLiteral(u"*1* норма: \"a.qbd\""), LogColour::Green), 1);
  EXPECT_EQ(LogLines(QStringLiteral(u"Ошибка данных: ") + damaged, LogColour::Red), 1);
  EXPECT_EQ(LogLines(QStringLiteral(u"c.qbd"), LogColour::Blue), 0);
  // One bad pack does not break off the run. It still ends with the normal closing line, and the
  // error shows only in the log, not as a message.
  EXPECT_EQ(group().winStep.Lines().last().text, QStringLiteral(u"ДАННЫЕ ПРИБОРОВ ГРУППЫ ОТКРЫТЫ!!!"));
  // A's existing files were replaced without asking.
  EXPECT_TRUE(recorder->questions.isEmpty());
  EXPECT_TRUE(recorder->messages.isEmpty()) << recorder->messages.join('\n').toStdString();
  // The folder used is remembered here in code page 1251.
  EXPECT_EQ(shell::FromCp1251(ReadFile(Path(QStringLiteral("Work\\Dir_RdGr.000")))).trimmed(), folder.path());
  EXPECT_EQ(ctx().Part<polling::PackState>().GroupPackMode, 0);
}

TEST_F(GroupPackRunTest, AnOpenWithNothingTickedWritesNothing) {
  QTemporaryDir folder;
  PythonPack(idA, {}, folder.filePath("a.qbd"));
  const auto before = CorFiles(idA);
  polling::InitWrRdGr(ctx(), 2);
  polling::ShowPackFolder(ctx(), folder.path());
  // Set after ShowPackFolder, which fills the ticks itself.
  group().PackTicked = {false};
  EXPECT_FALSE(polling::StartGroupOpen(ctx()));
  EXPECT_EQ(recorder->messages, QStringList{QStringLiteral(u"ОШИБКА!!! нет данных")});
  EXPECT_EQ(CorFiles(idA), before);
  // A refused start does not remember the folder either.
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("Work\\Dir_RdGr.000"))));
}

// The choice window's buttons: what each needs selected, and where each leads.
TEST_F(GroupPackRunTest, TheChoiceWindowAsksForASelectionOnlyWhenSaving) {
  QList<std::pair<int, int>> shown;
  ctx().Part<polling::ConsoleHooks>().ShowWrRd_Gr = [&shown](int mode, int kind) { shown.append({mode, kind}); };
  // Kind 1 saves and needs a device or a group. With neither selected, both calls end in a message
  // and no window is shown.
  polling::SelectOnePack(ctx(), 1);
  polling::SelectGroupPack(ctx(), 1);
  EXPECT_EQ(recorder->messages, (QStringList{QStringLiteral(u"Не выбран прибор!!!"), QStringLiteral(u"Не выбрана группа!!!")}));
  EXPECT_TRUE(shown.isEmpty());
  polling::SelectGroupPack(ctx(), 2);
  MakeGroup();
  polling::SelectGroupPack(ctx(), 1);
  // Opening with kind 2 went through before any group existed, while saving had to wait for
  // MakeGroup. The second number of each pair is the kind that was passed in.
  EXPECT_EQ(shown, (QList<std::pair<int, int>>{{4, 2}, {5, 1}}));
}

}  // namespace
}  // namespace pollingtest
