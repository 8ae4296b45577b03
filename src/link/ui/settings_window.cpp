/*
 * Builds the settings dialog and keeps it in step with the settings record. Build creates the
 * controls and binds them to record entries, so clicks and edits go to the record and on to the
 * link's settings functions, while captions and visibility come back from it. ShowInRS232 prepares
 * the record and runs the dialog modally; showEvent then applies the edition layout, refreshes the
 * controls and fits the size. Every way of closing passes through done, which runs the closing
 * work before the dialog ends. The window is reused between openings, so nothing here may rely on
 * a fresh construction.
 */
#include "settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "link/port_choices.h"
#include "link/settings_actions.h"
#include "link/settings_layout.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/ui/record_binder.h"

namespace devlink {
namespace {

using R = shell::SettingsRecord;

QFrame* Panel(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

QLabel* Title(QWidget* parent) {
  auto* l = new QLabel(parent);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  return l;
}

}  // namespace

TInRS232::TInRS232(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TInRS232");
  Build();
  // Closing is put off to the next turn of the event loop, so a caller inside one of this window's
  // own handlers returns first. With this as the timer's context, a pending close is dropped if
  // the window is destroyed.
  ctx_.Part<shell::Hooks>().CloseInRS232 = [this] {
    QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
  };
}

TInRS232::~TInRS232() {
  // The hook captures this window and must not outlive it.
  ctx_.Part<shell::Hooks>().CloseInRS232 = nullptr;
  // A port list being edited loses its focus as the children go and would report a choice
  // to a window half destroyed: a choice is taken only while the window lives.
  for (QComboBox* list : findChildren<QComboBox*>()) list->blockSignals(true);
}

void TInRS232::Build() {
  R& rec = ctx_.Part<R>();
  bind_ = new shell::RecordBinder(rec, this);
  auto& b = *bind_;
  const int lang = ctx_.shell.LangUI;

  auto* top = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  top->setMenuBar(menu);
  auto* save = menu->addAction(QString());
  b.Bind(save, R::N2);
  // The result is not used and nothing here closes the window; that comes through the CloseInRS232
  // hook.
  connect(save, &QAction::triggered, this, [this] { SaveInRS232(ctx_); });
  auto* control = menu->addAction(QString());
  b.Bind(control, R::conRS);
  connect(control, &QAction::triggered, this, &TInRS232::ControlRsRequested);
  auto* exit = menu->addAction(QString());
  b.Bind(exit, R::N1);
  // QDialog::reject ends in done, so leaving by the menu runs the same closing work as a save.
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* middle = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(middle, 1);
  columns->addLayout(right, 1);
  top->addLayout(columns);

  auto box = [&](QWidget* parent, R::Id id) {
    auto* c = new QCheckBox(parent);
    // The click handler gets the record id, not the widget, and finds the new state in the record.
    b.Bind(c, id, [this, id] { SettingsBoxClick(ctx_, id); });
    return c;
  };
  auto label = [&](QWidget* parent, R::Id id) {
    auto* l = new QLabel(parent);
    b.Bind(l, id);
    return l;
  };
  // Unlike label, this text is set once and is not bound: a later caption change in the record
  // does not reach it.
  auto fixedLabel = [&](QWidget* parent, const QString& text) { return new QLabel(shell::CaptionText(text), parent); };
  auto combo = [&](QWidget* parent, R::Id id, QLabel* name, bool editable) {
    auto* c = new QComboBox(parent);
    c->setEditable(editable);
    b.Bind(c, id, name);
    return c;
  };
  auto edit = [&](QWidget* parent, R::Id id, QLabel* name) {
    auto* e = new QLineEdit(parent);
    b.Bind(e, id, name);
    return e;
  };
  auto spin = [&](QWidget* parent, R::Id id, QLabel* name, int min, int max) {
    auto* s = new QSpinBox(parent);
    // The range is set before binding because a new spin box allows only 0 to 99, and a larger
    // value set on it would be cut to 99.
    s->setRange(min, max);
    b.Bind(s, id, name);
    return s;
  };
  // The button's record id does two jobs: it gives the object name and tells RefillPortList which
  // list to refill.
  auto refill = [&](QWidget* parent, R::Id id, QLabel* name) {
    auto* t = new QToolButton(parent);
    t->setText(QStringLiteral("..."));
    t->setObjectName(rec.Name(id));
    t->setAccessibleName(name->text().simplified() + QStringLiteral(" ..."));
    connect(t, &QToolButton::clicked, this, [this, id] { RefillPortList(ctx_, id); });
    return t;
  };
  auto portRow = [&](QFormLayout* form, QWidget* parent, QLabel* name, R::Id listId, R::Id button) {
    auto* row = new QHBoxLayout;
    auto* list = combo(parent, listId, name, true);
    // textActivated fires when the user picks an entry, not when the program changes the list, so
    // a refill is not taken for a choice.
    connect(list, &QComboBox::textActivated, this, [this, listId] { TakePortChoice(ctx_, listId); });
    row->addWidget(list, 1);
    row->addWidget(refill(parent, button, name));
    form->addRow(name, row);
  };

  // A panel with a form under a title from the record.
  auto titled = [&](QVBoxLayout* column, R::Id panel, R::Id title) {
    auto* p = Panel(this);
    b.BindVisible(p, panel);
    auto* form = new QFormLayout(p);
    auto* t = Title(p);
    b.Bind(t, title);
    form->addRow(t);
    column->addWidget(p);
    return std::pair{p, form};
  };

  // Classic link.
  auto [pRS_Mod, modForm] = titled(left, R::pRS_Mod, R::lSelektM);
  portRow(modForm, pRS_Mod, label(pRS_Mod, R::Label16), R::ComboBox_nRS232, R::sbRS_Mod);
  auto* l17 = label(pRS_Mod, R::Label17);
  modForm->addRow(l17, combo(pRS_Mod, R::ComboBox1, l17, false));
  auto* l18 = label(pRS_Mod, R::Label18);
  modForm->addRow(l18, spin(pRS_Mod, R::SpinEdit4, l18, 1, 10000));
  auto* l12 = label(pRS_Mod, R::Label12);
  modForm->addRow(l12, spin(pRS_Mod, R::eTM_WaitWr, l12, 0, 1000));
  auto* l19 = label(pRS_Mod, R::Label19);
  modForm->addRow(l19, spin(pRS_Mod, R::SpinEdit1, l19, 1, 250));
  auto* modBoxes = new QHBoxLayout;
  for (R::Id id : {R::CheckBox_ModemYes, R::chInitPort, R::chB_Deb}) modBoxes->addWidget(box(pRS_Mod, id));
  modForm->addRow(modBoxes);

  // Modem.
  auto* modem = new QGroupBox(this);
  b.Bind(modem, R::GroupBox_Modem);
  auto* modemForm = new QFormLayout(modem);
  auto* l1 = label(modem, R::Label1);
  modemForm->addRow(l1, edit(modem, R::Edit_Break, l1));
  auto* l3 = label(modem, R::Label3);
  modemForm->addRow(l3, edit(modem, R::Edit_InitMod, l3));
  left->addWidget(modem);

  // Parallel-port key.
  auto* pLPT = Panel(this);
  b.BindVisible(pLPT, R::pLPT);
  auto* lptForm = new QFormLayout(pLPT);
  auto* radios = new QHBoxLayout;
  for (R::Id id : {R::RadioButton7, R::RadioButton8, R::RadioButton9, R::RadioButton_adrLPT}) {
    auto* r = new QRadioButton(pLPT);
    // The index is the distance from RadioButton7, so RadioButton9 gives 2 only while these ids
    // are consecutive in the record; reordering them there would select the wrong radio button.
    b.Bind(r, id, [&rec, id] { rec.CheckLptRadio(id - R::RadioButton7); });
    radios->addWidget(r);
  }
  lptForm->addRow(radios);
  auto* adr = fixedLabel(pLPT, QStringLiteral("LPT?"));
  lptForm->addRow(adr, edit(pLPT, R::Edit_AdrLPT, adr));
  auto* si = fixedLabel(pLPT, rec.Caption(R::SpinEdit6));
  lptForm->addRow(si, spin(pLPT, R::SpinEdit6, si, 0, 65535));
  left->addWidget(pLPT);

  // Newer corrector.
  auto [pNewCorr, newForm] = titled(middle, R::pNewCorr, R::lNameV);
  auto* pRS_Tavo = new QWidget(pNewCorr);
  // This part sits inside pNewCorr, so it shows only when both are visible. The chTavoRS box hides
  // the link controls while the panel's title stays.
  b.BindVisible(pRS_Tavo, R::pRS_Tavo);
  auto* tavoForm = new QFormLayout(pRS_Tavo);
  tavoForm->setContentsMargins(0, 0, 0, 0);
  portRow(tavoForm, pRS_Tavo, label(pRS_Tavo, R::Label20), R::pRSV_nRS, R::sbRS_Tavo);
  // The names in this block are read from the caption table in the language valid at construction.
  // They are the rows that caption Label17, Label18, Label19 and Label12 in the classic panel,
  // with row 7 placed before row 6.
  auto* speedName = fixedLabel(pRS_Tavo, shell::SettingsCaps.Text(4, lang));
  tavoForm->addRow(speedName, combo(pRS_Tavo, R::pRSV_Speed, speedName, false));
  auto* toutName = fixedLabel(pRS_Tavo, shell::SettingsCaps.Text(5, lang));
  tavoForm->addRow(toutName, edit(pRS_Tavo, R::pRSV_Tout, toutName));
  auto* repeatName = fixedLabel(pRS_Tavo, shell::SettingsCaps.Text(7, lang));
  tavoForm->addRow(repeatName, edit(pRS_Tavo, R::pRSV_Repeat, repeatName));
  auto* waitName = fixedLabel(pRS_Tavo, shell::SettingsCaps.Text(6, lang));
  tavoForm->addRow(waitName, spin(pRS_Tavo, R::eTM_WaitWrNewP, waitName, 0, 1000));
  auto* tavoBoxes = new QHBoxLayout;
  for (R::Id id : {R::cbModem_MB, R::chSpRS_On}) tavoBoxes->addWidget(box(pRS_Tavo, id));
  tavoForm->addRow(tavoBoxes);
  tavoForm->addRow(box(pRS_Tavo, R::chStopMod));
  newForm->addRow(pRS_Tavo);

  // Memory-key adapter.
  auto* pRS_DRN = Panel(this);
  b.BindVisible(pRS_DRN, R::pRS_DRN);
  auto* drnForm = new QFormLayout(pRS_DRN);
  // The switch-off box's own caption serves as the heading of the panel it hides.
  drnForm->addRow(fixedLabel(pRS_DRN, rec.Caption(R::CheckBox_ErUSB)));
  portRow(drnForm, pRS_DRN, fixedLabel(pRS_DRN, shell::SettingsCaps.Text(3, lang)), R::ComboBox_RS_USB, R::sbRS_DRN);
  middle->addWidget(pRS_DRN);

  // High-speed memory key.
  auto [pDRN_Tavo, drnTavoForm] = titled(middle, R::pDRN_Tavo, R::Label15);
  portRow(drnTavoForm, pDRN_Tavo, fixedLabel(pDRN_Tavo, shell::SettingsCaps.Text(3, lang)), R::pDrnV_nRS, R::sbDRN_Tavo);
  // Language and the access code.
  auto* pLangv = Panel(this);
  b.BindVisible(pLangv, R::pLangv);
  auto* langForm = new QFormLayout(pLangv);
  auto* lLengv = label(pLangv, R::lLengv);
  langForm->addRow(lLengv, combo(pLangv, R::CB_LANGUAGE, lLengv, false));
  middle->addWidget(pLangv);
  auto* panel7 = Panel(this);
  b.BindVisible(panel7, R::Panel7);
  auto* codeForm = new QFormLayout(panel7);
  auto* codeName = fixedLabel(panel7, rec.Caption(R::LabeledEdit1).trimmed());
  auto* code = edit(panel7, R::LabeledEdit1, codeName);
  // The code is masked on screen only; the record receives the text as typed.
  code->setEchoMode(QLineEdit::Password);
  codeForm->addRow(codeName, code);
  middle->addWidget(panel7);
  middle->addStretch(1);
  left->addStretch(1);

  // Switch-offs and the database.
  auto* panel2 = Panel(this);
  b.BindVisible(panel2, R::Panel2);
  auto* offs = new QVBoxLayout(panel2);
  offs->setSpacing(2);
  auto* offTitle = Title(panel2);
  offTitle->setText(QStringLiteral(u"Выключение инициализации\nпортов"));
  offs->addWidget(offTitle);
  // Each of these boxes hides one link panel when ShowLinkPanels runs. CheckBox_EraseCOM also
  // clears and hides CheckBox_ModemYes in ArrangeInRS232.
  for (R::Id id : {R::CheckBox_EraseCOM, R::CheckBox_EraseLPT, R::CheckBox_ErUSB, R::chTavoRS, R::chTavoDRN})
    offs->addWidget(box(panel2, id));
  auto* dbTitle = Title(panel2);
  dbTitle->setText(QStringLiteral(u"База данных"));
  offs->addWidget(dbTitle);
  // Checking this box makes ArrangeInRS232 clear and hide the next two, and CheckBox_Modify is
  // cleared as well whenever CheckBox_SynchBD is off.
  offs->addWidget(box(panel2, R::CheckBox_PermitBD));
  offs->addWidget(box(panel2, R::CheckBox_SynchBD));
  offs->addWidget(box(panel2, R::CheckBox_Modify));
  offs->addWidget(label(panel2, R::Label_nBD));
  right->addWidget(panel2);

  // Synchronisation folder.
  auto* synch = new QGroupBox(this);
  b.Bind(synch, R::GroupBox_Synch);
  auto* synchLay = new QVBoxLayout(synch);
  auto* dir = new QLabel(synch);
  b.Bind(dir, R::StaticText_DirSynch, R::GroupBox_Synch);
  dir->setWordWrap(true);
  synchLay->addWidget(dir);
  folders_ = new QFileSystemModel(this);
  // Folders and drives only, so a click cannot choose a file as the synchronisation folder.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QString());
  tree_ = new QTreeView(synch);
  tree_->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->header()->hide();
  tree_->setAccessibleName(rec.Caption(R::GroupBox_Synch));
  b.BindVisible(tree_, R::ShellTreeView_DirSynch);
  // The path goes to two entries that must agree: the tree's text, which ArrangeInRS232 copies
  // into the caption, and the caption itself, from which showEvent finds the folder again. Only a
  // mouse click chooses; moving with the arrow keys does not.
  connect(tree_, &QTreeView::clicked, this, [this, &rec](const QModelIndex& index) {
    const QString path = folders_->filePath(index);
    rec.SetText(R::ShellTreeView_DirSynch, path);
    rec.SetCaption(R::StaticText_DirSynch, path);
  });
  tree_->setMinimumHeight(80);
  synchLay->addWidget(tree_, 1);
  right->addWidget(synch, 1);

  right->addStretch(1);

  // Changed reports every entry of the record; only the form's own id matters here. The direct
  // call below sets the first title and size.
  auto fit = [this](int id) {
    if (id == R::InRS232) {
      setWindowTitle(ctx_.Part<R>().Caption(R::InRS232));
      FitHeight();
    }
  };
  connect(&rec, &R::Changed, this, fit);
  fit(R::InRS232);
}

void TInRS232::FitHeight() {
  const R& rec = ctx_.Part<R>();
  // Activating the layout makes the size hint count controls just shown or hidden. The record's
  // height is a lower limit: with 320 in the record and a hint of 410 the window becomes 410 high,
  // so no control is cut off.
  layout()->activate();
  resize(sizeHint().width(), qMax(rec.FormSize().height(), sizeHint().height()));
}

void TInRS232::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs before RefreshAll because it changes the record, which the refresh then carries to the
  // controls. FitHeight comes last, when the visibility that decides the size hint is settled.
  SettingsFormShow(ctx_);
  move(ctx_.shell.FormLeft, 0);
  // The database edition shows the database box's hint.
  const bool hints = ctx_.shell.ProgEdition == 1;
  // The box is found by object name, so it must carry its record name; a rename has to be made
  // here too.
  findChild<QWidget*>("CheckBox_PermitBD")
      ->setToolTip(hints ? QStringLiteral(u"Флаг разрешения работы с базой данных") : QString());
  // The tree opens at the synchronisation folder.
  const QModelIndex folder = folders_->index(ctx_.Part<R>().Caption(R::StaticText_DirSynch));
  // If the saved folder no longer exists the index is invalid, and the tree stays where it was.
  if (folder.isValid()) {
    tree_->setCurrentIndex(folder);
    tree_->scrollTo(folder);
  }
  bind_->RefreshAll();
  FitHeight();
}

void TInRS232::done(int result) {
  // If the closing work leads back into done, the inner call skips it and just ends the dialog.
  // The flag is reset because the same window is opened again later.
  if (!closing_) {
    closing_ = true;
    CloseInRS232Form(ctx_);
    closing_ = false;
  }
  QDialog::done(result);
}

void ShowInRS232(shell::AppContext& ctx, TInRS232& window) {
  // The record has to be ready before exec, since showEvent reads it. exec returns only once done
  // has finished the dialog.
  OpenInRS232(ctx);
  window.exec();
}

}  // namespace devlink
