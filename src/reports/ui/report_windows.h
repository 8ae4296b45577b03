#pragma once
#include <QStringList>

class QWidget;

namespace shell {
class AppContext;
}

namespace reports {

// The report windows opened by class name through the main window's form openers: the report
// window TPrint_ku (mode = RepCallerKind), the page set-up TPagePrint and the progress window
// TWaitPr, modally; and the report window's save dialog.
class ReportWindows {
 public:
  ReportWindows(shell::AppContext& ctx, QWidget& owner);
  ~ReportWindows();

 private:
  shell::AppContext& ctx_;
};

}  // namespace reports
