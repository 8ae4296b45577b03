/*
 * Lets the user pick or type a corrector address and closes when the text is accepted. The
 * constructor shows a default line at once, and Timer1 fills in the stored list shortly after. The
 * menu command and the Enter key both end in Leave, which keeps the dialog open on a refused text.
 * The window flags leave out the close button, and Escape is swallowed.
 */
#include "address_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include "param_dialogs.h"
#include "params/address_dialog.h"
#include "shell/app_context.h"

namespace params {

namespace {
constexpr int kTimer1Ms = 200;
}  // namespace

TAdrCr::TAdrCr(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx) {
  setObjectName("TAdrCr");
  setWindowTitle(QStringLiteral(u"АДРЕС КОРРЕКТОРА"));
  auto* lay = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  lay->setMenuBar(menu);
  QAction* exit = menu->addAction(QStringLiteral(u"ВЫХОД"));
  exit->setObjectName("N2");
  connect(exit, &QAction::triggered, this, &TAdrCr::Leave);
  ComboBox1 = Named(new QComboBox(this), "ComboBox1", QStringLiteral(u"АДРЕС КОРРЕКТОРА"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setFont(QFont(QStringLiteral("Courier New")));
  ComboBox1->setEditText(DefaultAdrLines().value(1));  // "1 // корректор N1" until the list is in
  // The filter catches Enter while the cursor is in the edit line, before the line edit handles
  // it.
  ComboBox1->lineEdit()->installEventFilter(this);
  lay->addWidget(ComboBox1);
  setFixedSize(360, sizeHint().height());

  Timer1.setSingleShot(true);
  Timer1.setInterval(kTimer1Ms);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    const AdrList list = LoadAdrList(ctx_);
    ComboBox1->addItems(list.items);
    // Adding items to an empty combo box selects the first one and overwrites the edit text, so
    // the list's own text is set afterwards.
    ComboBox1->setEditText(list.text);
  });
  Timer1.start();
}

void TAdrCr::Leave() {
  if (AcceptAdrText(ctx_, ComboBox1->currentText())) accept();
}

bool TAdrCr::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Leave();
      // Returning true ends the event here, so the same key press does not reach keyPressEvent and
      // call Leave again.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TAdrCr::keyPressEvent(QKeyEvent* event) {
  // Left through "ВЫХОД" or Enter only.
  if (event->key() == Qt::Key_Escape) return;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Leave();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace params
