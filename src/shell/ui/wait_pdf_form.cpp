/*
 * Shows a wait panel while the document at PdfPath is handed over, then closes itself. tInit
 * checks the path and calls the opener; TimerClose accepts the dialog about 100 ms later. A
 * missing file leads to a message and reject() instead.
 */
#include "wait_pdf_form.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "desktop_services.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "panels.h"
#include "window_place.h"

namespace shell {

TfWaitPDF::TfWaitPDF(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TfWaitPDF");
  Panel1 = MakeWaitPanel(this, 259, 81, QColor(128, 0, 0), 24);
  CenterOnScreen(this);
  tInit.setInterval(50);
  TimerClose.setInterval(100);
  connect(&tInit, &QTimer::timeout, this, &TfWaitPDF::tInitTimer);
  connect(&TimerClose, &QTimer::timeout, this, [this] {
    TimerClose.stop();
    accept();
  });
  tInit.start();
}

void TfWaitPDF::tInitTimer() {
  tInit.stop();
  const QString path = ctx_.Part<FormModes>().PdfPath;
  // A missing file is reported without handing it to the viewer first.
  if (!QFileInfo(path).isFile()) {
    ctx_.ui().Message(QStringLiteral("Файл - ") + QDir::toNativeSeparators(path) + QStringLiteral(" не найден!!!"),
                      UiPort::Icon::Error);
    reject();
    return;
  }
  // An empty OpenDocument is skipped and the dialog still accepts, so acceptance does not prove
  // that a viewer opened.
  if (auto& open = ctx_.Part<DesktopServices>().OpenDocument) open(path);
  TimerClose.start();
}

}  // namespace shell
