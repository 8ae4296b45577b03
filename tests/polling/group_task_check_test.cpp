#include <gtest/gtest.h>

#include "app/core_registration.h"
#include "database/registry.h"
#include "database/registry_fixture.h"
#include "database/registry_lists.h"
#include "polling/charg_record.h"
#include "polling/group_index.h"
#include "polling/polling_register.h"
#include "polling/radsil.h"
#include "polling/radsil_record.h"

namespace {

using R = polling::RadSilRecord;

// Four correctors registered through the program's registration (SQLite files through Qt
// SQL), all ticked in the console's list: 000001 with a password and the stored gas "ГАЗ-1",
// 000002 without a password, 000003 without a gas name, 000004 with a gas name the gas table
// does not hold.
class GroupTaskCheck : public ::testing::Test, public dbtest::RegistryHome {
 protected:
  GroupTaskCheck() {
    app::RegisterCoreSubsystems(ctx());
    polling::RegisterPolling(ctx());
    EXPECT_TRUE(database::AddGasRec(ctx(), {QStringLiteral("ГАЗ-1"), QStringLiteral("0.7"), QStringLiteral("1"), QStringLiteral("1")}));
    Add("000001", "1234", QStringLiteral("ГАЗ-1"));
    Add("000002", "", QStringLiteral("ГАЗ-1"));
    Add("000003", "1234", "");
    Add("000004", "1234", QStringLiteral("ГАЗ-9"));
    database::FillCorCheckList(ctx());
    auto& devices = ctx().Part<polling::ChargRecord>().CheckListBox_ChCor;
    for (int i = 0; i < devices.Count(); ++i) devices.SetChecked(i, true);
    polling::ShowRadSil(ctx(), 1);
    polling::RadSilInit(ctx());
    rec().SetText(R::Edit_NameGr, QStringLiteral("Юг"));
  }
  void Add(const char* serial, const char* password, const QString& gas) {
    InHand(QString::fromLatin1(serial));
    database::LinkCfg& cfg = ctx().Part<database::LinkCfgState>().EdLinkCfg;
    cfg[4] = QString::fromLatin1(password);
    cfg[14] = gas;
    cfg[15] = QStringLiteral("010000000000");
    ASSERT_TRUE(database::AddCorMesk(ctx()));
  }
  R& rec() { return ctx().Part<R>(); }
  void Tasks(bool gas, bool clock) {
    rec().CheckListBox_ArcGr.SetChecked(5, gas);
    rec().CheckListBox_ArcGr.SetChecked(6, clock);
  }
  int Groups() { return ctx().Part<polling::ChargRecord>().CheckListBox_ChGroup.Count(); }
};

// Saving a group asks first when its gas or clock task cannot run on some of its devices, and
// names each with the reason its poll would end with; "No" keeps the window and writes nothing.
TEST_F(GroupTaskCheck, TasksThatCannotRunAreNamedBeforeTheGroupIsSaved) {
  const struct {
    const char* name;
    bool gas, clock;
    QStringList reasons;
  } cases[] = {
      {"gas", true, false,
       {QStringLiteral(u"№000002 - нет пароля для коррекц. парам."), QStringLiteral(u"№000003 - нет параметров газа"),
        QStringLiteral(u"№000004 - в БД нет данных для записи парам. газа")}},
      {"clock", false, true, {QStringLiteral(u"№000002 - нет пароля для коррекц. парам.")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tasks(c.gas, c.clock);
    ui().questions.clear();
    ui().confirmAnswer = false;
    EXPECT_FALSE(polling::SaveGroup(ctx(), true));
    ASSERT_EQ(ui().questions.size(), 1);
    const QStringList lines = ui().questions[0].split(u'\n');
    ASSERT_EQ(lines.size(), c.reasons.size() + 2) << ui().questions[0].toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral(u"Задания группы не будут выполнены:"));
    EXPECT_EQ(lines.last(), QStringLiteral(u"Сохранить группу?"));
    for (int i = 0; i < c.reasons.size(); ++i) EXPECT_TRUE(lines[i + 1].endsWith(c.reasons[i])) << lines[i + 1].toStdString();
    EXPECT_EQ(Groups(), 0) << "nothing written";
  }
  ui().confirmAnswer = true;
  EXPECT_TRUE(polling::SaveGroup(ctx(), true));
  EXPECT_EQ(Groups(), 1);
}

// Tasks every device can run, or none of the two, save without a question.
TEST_F(GroupTaskCheck, RunnableTasksSaveWithoutAQuestion) {
  auto& devices = ctx().Part<polling::ChargRecord>().CheckListBox_ChCor;
  for (int i = 1; i < devices.Count(); ++i) devices.SetChecked(i, false);
  Tasks(true, true);
  EXPECT_TRUE(polling::SaveGroup(ctx(), true));
  EXPECT_TRUE(ui().questions.isEmpty()) << ui().questions.join("; ").toStdString();
  EXPECT_EQ(Groups(), 1);
}

}  // namespace
