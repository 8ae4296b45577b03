// The report window offscreen on a context filled by the program's own registration: the
// tool tips of the database selection fields follow the hints switch.
#include <QTest>
#include <gtest/gtest.h>

#include "polling/console_hooks.h"
#include "reports/ui/print_ku_window.h"
#include "support/program_home.h"

namespace {

TEST(PrintKuHints, TheSelectionFieldsNameWhatTheySelectWhileHintsAreOn) {
  struct Field {
    const char* name;
    const char* hint;
  };
  const Field fields[] = {{"ComboBox_Group", "Группа"},  {"ComboBox_TypeMesk", "Тип"},
                          {"Edit_SerNum", "Зав.N"},       {"Edit_Org", "Организация"},
                          {"Edit_Tel", "Тел.орг."},       {"ComboBox_TypeQuest", "Вид опроса"}};
  for (bool on : {true, false}) {
    testsupport::ProgramHome home(1);
    home.ctx().shell.LangUI = 2;
    home.ctx().Part<polling::ConsoleState>().HintsOn = on;
    reports::TPrint_ku window(home.ctx());
    window.show();
    QTest::qWait(250);
    for (const Field& f : fields) {
      auto* w = window.findChild<QWidget*>(QString::fromLatin1(f.name));
      ASSERT_NE(w, nullptr) << f.name;
      EXPECT_EQ(w->toolTip(), on ? QString::fromUtf8(f.hint) : QString()) << f.name << " hints " << on;
    }
  }
}

}  // namespace
