/*
 * Shows the manual modem dialog as a view of the ManualModem part of the application context. The
 * constructor builds empty widgets, Start fills in the captions and the number list 200 ms later,
 * and Refresh copies the status texts from the part every 100 ms. Menu actions just call the modem
 * routines; those ask for the window to close through a flag that Refresh picks up.
 */
#include "modem_window.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>

#include "polling/manual_modem.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace polling {

TModC::TModC(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("ModC"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* menu = new QMenuBar(this);
  CONNECT1 = menu->addAction(QString());
  N4 = menu->addAction(QString());
  N1 = menu->addAction(QString());
  CONNECT1->setObjectName(QStringLiteral("CONNECT1"));
  N4->setObjectName(QStringLiteral("N4"));
  N1->setObjectName(QStringLiteral("N1"));

  auto* grid = new QGridLayout(this);
  grid->setMenuBar(menu);
  Label1 = new QLabel(this);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMinimumWidth(260);
  Label1->setBuddy(ComboBox1);
  Label2 = new QLabel(this);
  StaticText1 = new QLabel(this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  QFont bold = StaticText1->font();
  bold.setBold(true);
  StaticText1->setFont(bold);
  pConnect = new QFrame(this);
  pConnect->setObjectName(QStringLiteral("pConnect"));
  pConnect->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(pConnect);
  Label3 = new QLabel(pConnect);
  pConnectText = new QLabel(pConnect);
  row->addWidget(Label3);
  row->addWidget(pConnectText);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(ComboBox1, 0, 1);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(StaticText1, 1, 1);
  grid->addWidget(pConnect, 2, 0, 1, 2);

  // Connected before Start fills the list, so the first entry, which the box selects by itself,
  // reaches the part as well.
  connect(ComboBox1, &QComboBox::currentTextChanged, this,
          [this](const QString& t) { ctx_.Part<ManualModem>().ComboBox1 = t; });
  connect(CONNECT1, &QAction::triggered, this, [this] { ModCConnect(ctx_); });
  connect(N4, &QAction::triggered, this, [this] { ModCStop(ctx_); });
  connect(N1, &QAction::triggered, this, [this] { ModCExit(ctx_); });
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &TModC::Start);
  Timer1.start(200);
  // This timer ticks before Start has run, so Refresh must cope with empty captions and a part
  // that is not open yet.
  connect(&refresh_, &QTimer::timeout, this, &TModC::Refresh);
  refresh_.start(100);
  Refresh();
}

// Closes the modem side on any way out, including a dialog dismissed before Start ran.
TModC::~TModC() { CloseModC(ctx_); }

void TModC::Start() {
  const int lang = ctx_.shell.LangUI;
  // Looks up a row of the caption table in the current language; the row numbers do not follow the
  // order of the controls.
  const auto cap = [lang](int r) { return shell::ModemDialCaps.Text(r, lang); };
  setWindowTitle(cap(10));
  CONNECT1->setText(cap(0));
  N4->setText(cap(1));
  N1->setText(cap(2));
  Label1->setText(cap(4));
  Label2->setText(cap(7));
  Label3->setText(cap(3));
  // Must run before the list is read, so that the box is filled from the opened state.
  OpenModC(ctx_);
  const auto& m = ctx_.Part<ManualModem>();
  ComboBox1->clear();
  ComboBox1->addItems(m.ComboBox1Items);
  Refresh();
}

void TModC::Refresh() {
  auto& m = ctx_.Part<ManualModem>();
  StaticText1->setText(m.StaticText1);
  StaticText1->setAccessibleName(m.StaticText1);
  StaticText1->setAccessibleDescription(Label2->text());
  pConnect->setVisible(m.pConnectVisible);
  pConnectText->setText(m.pConnect);
  pConnectText->setAccessibleName(m.pConnect);
  pConnectText->setAccessibleDescription(Label3->text());
  ComboBox1->setAccessibleName(Label1->text());
  // A request counts only once the part is open. It is cleared before accept, so it cannot close
  // the next window opened on the same part.
  if (m.closeRequested && m.ModCOpenFlag) {
    m.closeRequested = false;
    accept();
  }
}

}  // namespace polling
