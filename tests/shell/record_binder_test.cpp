#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "shell/control_record.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"
#include "support/screen_reader.h"

namespace {

const auto Read = ScreenReaderText;

// A small record window: a caption label beside a value label, one beside an edit, a value
// label whose caption is its value (a folder) inside a box that says what it is, and a button.
class BoundWindow : public ::testing::Test {
 protected:
  enum Id { Label1, StaticText1, Label2, Edit1, GroupBox1, StaticText_Dir, Button1 };
  BoundWindow()
      : rec({"Label1", "StaticText1", "Label2", "Edit1", "GroupBox1", "StaticText_Dir", "Button1"}), bind(rec) {
    auto* lay = new QVBoxLayout(&window);
    caption = new QLabel(&window);
    value = new QLabel(&window);
    caption->setBuddy(value);
    shell::ShowsValue(value, QString());
    editCaption = new QLabel(&window);
    edit = new QLineEdit(&window);
    box = new QGroupBox(&window);
    dir = new QLabel(box);
    button = new QPushButton(&window);
    for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(value), static_cast<QWidget*>(editCaption),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(box), static_cast<QWidget*>(button)})
      lay->addWidget(w);
    rec.SetCaption(Label1, QStringLiteral(u"Номер\rприбора"));
    rec.SetCaption(Label2, QStringLiteral(u"Тайм-аут"));
    rec.SetCaption(GroupBox1, QStringLiteral(u"Путь синхронизации"));
    rec.SetCaption(StaticText_Dir, QStringLiteral("/srv/synch"));
    rec.SetCaption(Button1, QStringLiteral(u"СОХРАНИТЬ"));
    bind.Bind(caption, Label1);
    bind.Bind(edit, Edit1, editCaption);
    bind.Bind(editCaption, Label2);
    bind.Bind(box, GroupBox1);
    bind.Bind(dir, StaticText_Dir, GroupBox1);
    bind.Bind(static_cast<QAbstractButton*>(button), Button1);
    // The value label shows the record's text, as a record window keeps it.
    QObject::connect(&rec, &shell::ControlRecord::Changed, value, [this](int id) {
      if (id == StaticText1) value->setText(rec.Text(StaticText1));
    });
    window.show();
  }

  shell::ControlRecord rec;
  shell::RecordBinder bind;
  QWidget window;
  QLabel *caption, *value, *editCaption, *dir;
  QLineEdit* edit;
  QGroupBox* box;
  QPushButton* button;
};

TEST_F(BoundWindow, ValueLabelsAreReadByTheirValueAndDescribedByTheirCaption) {
  rec.SetText(StaticText1, QStringLiteral("012345"));
  EXPECT_EQ(Read(value, QAccessible::Name), "012345");
  EXPECT_EQ(Read(value, QAccessible::Description), QStringLiteral(u"Номер прибора"));
  EXPECT_EQ(Read(caption, QAccessible::Name), QStringLiteral(u"Номер прибора"));

  // The name follows every value the record takes, markup and ampersands as they stand.
  for (const char* shown : {"004711", "X", "<b>A&B</b>", "12.50 < 13"}) {
    rec.SetText(StaticText1, QString::fromLatin1(shown));
    EXPECT_EQ(value->text(), QString::fromLatin1(shown));
    EXPECT_EQ(Read(value, QAccessible::Name), QString::fromLatin1(shown)) << shown;
  }
  // Without a value it is read by the caption beside it (Qt names an empty label after the label
  // whose buddy it is).
  rec.SetText(StaticText1, QString());
  EXPECT_EQ(Read(value, QAccessible::Name).simplified(), QStringLiteral(u"Номер прибора"));
  // A new caption (another language) describes it anew.
  rec.SetCaption(Label1, QStringLiteral("Corrector\rnumber"));
  EXPECT_EQ(Read(value, QAccessible::Description), "Corrector number");
  EXPECT_EQ(Read(caption, QAccessible::Name), "Corrector number");
}

TEST_F(BoundWindow, ALabelWhoseCaptionIsAValueIsDescribedByTheControlNamed) {
  EXPECT_EQ(Read(dir, QAccessible::Name), "/srv/synch");
  EXPECT_EQ(Read(dir, QAccessible::Description), QStringLiteral(u"Путь синхронизации"));
  rec.SetCaption(StaticText_Dir, QStringLiteral("/home/synch"));
  EXPECT_EQ(Read(dir, QAccessible::Name), "/home/synch");
  rec.SetCaption(GroupBox1, QStringLiteral("Synchronisation path"));
  EXPECT_EQ(Read(dir, QAccessible::Description), "Synchronisation path");
  EXPECT_EQ(Read(box, QAccessible::Name), "Synchronisation path");
}

TEST_F(BoundWindow, EditsAndButtonsKeepTheirCaptionsAsNames) {
  rec.SetText(Edit1, QStringLiteral("6000"));
  EXPECT_EQ(edit->text(), "6000");
  EXPECT_EQ(Read(edit, QAccessible::Name), QStringLiteral(u"Тайм-аут"));
  EXPECT_EQ(Read(edit, QAccessible::Description), "");
  rec.SetCaption(Label2, QStringLiteral("Timeout"));
  EXPECT_EQ(Read(edit, QAccessible::Name), "Timeout");
  EXPECT_EQ(Read(button, QAccessible::Name), QStringLiteral(u"СОХРАНИТЬ"));
}

// Controls set as a screen reader sets them (the accessibility interface's toggle action, its
// editable text and its value) reach the record as a click or typing would, and the handler of
// a box runs once per change.
TEST(BoundControls, AccessibilityActionsReachTheRecord) {
  enum Id { CheckBox1, RadioButton1, RadioButton2, Edit1, SpinEdit1 };
  shell::ControlRecord rec({"CheckBox1", "RadioButton1", "RadioButton2", "Edit1", "SpinEdit1"});
  shell::RecordBinder bind(rec);
  QWidget window;
  auto* lay = new QVBoxLayout(&window);
  auto* box = new QCheckBox(&window);
  auto* radio1 = new QRadioButton(&window);
  auto* radio2 = new QRadioButton(&window);
  auto* edit = new QLineEdit(&window);
  auto* spin = new QSpinBox(&window);
  spin->setRange(0, 100);
  for (QWidget* w : std::initializer_list<QWidget*>{box, radio1, radio2, edit, spin}) lay->addWidget(w);
  rec.SetCaption(CheckBox1, QStringLiteral(u"часовой архив"));
  rec.SetChecked(RadioButton1, true);
  QStringList handled;
  bind.Bind(box, CheckBox1, [&] { handled << QStringLiteral("box ") + (rec.Checked(CheckBox1) ? "on" : "off"); });
  bind.Bind(radio1, RadioButton1, [&] { handled << QStringLiteral("radio1"); });
  bind.Bind(radio2, RadioButton2, [&] { handled << QStringLiteral("radio2"); });
  bind.Bind(edit, Edit1);
  bind.Bind(spin, SpinEdit1);
  window.show();

  const auto act = [](QWidget* w, const QString& action) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(action)) << a->actionInterface()->actionNames().join(",").toStdString();
    a->actionInterface()->doAction(action);
  };
  const QString toggle = QAccessibleActionInterface::toggleAction();
  act(box, toggle);
  EXPECT_TRUE(rec.Checked(CheckBox1));
  act(box, toggle);
  EXPECT_FALSE(rec.Checked(CheckBox1));
  act(radio2, toggle);
  EXPECT_TRUE(rec.Checked(RadioButton2));
  EXPECT_FALSE(rec.Checked(RadioButton1)) << "the button left follows as well";
  EXPECT_EQ(handled, (QStringList{"box on", "box off", "radio2"}));

  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(text->editableTextInterface(), nullptr);
  text->editableTextInterface()->insertText(0, QStringLiteral("5551234"));
  EXPECT_EQ(rec.Text(Edit1), "5551234");
  text->editableTextInterface()->replaceText(0, 7, QStringLiteral("77"));
  EXPECT_EQ(rec.Text(Edit1), "77");

  QAccessibleInterface* value = QAccessible::queryAccessibleInterface(spin);
  ASSERT_NE(value->valueInterface(), nullptr);
  value->valueInterface()->setCurrentValue(42);
  EXPECT_EQ(rec.Text(SpinEdit1), "42");

  // The record's own changes show without coming back as a change of the person's.
  handled.clear();
  rec.SetChecked(CheckBox1, true);
  rec.SetText(Edit1, QStringLiteral("abc"));
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(edit->text(), "abc");
  EXPECT_TRUE(handled.isEmpty()) << handled.join(",").toStdString();
}

TEST(AccessibleNames, CaptionsAreSpokenWithoutTheirLineBreaks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Current \rstate", "Current state"},
      {"Corrector\r\ninitialisation date", "Corrector initialisation date"},
      {"  ARCHIVES\n", "ARCHIVES"},
      {"", ""},
  };
  for (const auto& [caption, spoken] : cases)
    EXPECT_EQ(shell::SpokenCaption(QString::fromLatin1(caption)), QString::fromLatin1(spoken)) << caption;
}

}  // namespace
