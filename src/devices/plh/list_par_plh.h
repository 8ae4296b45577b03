#pragma once
#include <QList>
#include <QString>

#include "plh_list_report.h"

namespace shell {
class AppContext;
}

namespace devices {

// The written-parameter list TfListParPLH: the 16 fields in the list order, each with its
// name by list kind in the interface language and the text of its control in the parameters
// window as the write left it (field 10: MaskEdit1, a blank, MaskEdit2).
QList<PlhListRow> ListWrittenPLH(shell::AppContext& ctx);

// lInfWrPLH: the first 20 characters of the device chosen in the exchange window's list.
QString ListDeviceTextPLH(shell::AppContext& ctx);

// The list closes: its rows go into the report file of PLH_CSV\Report\. The path written,
// empty when none was.
QString CloseListParPLH(shell::AppContext& ctx, const QList<PlhListRow>& rows);

}  // namespace devices
