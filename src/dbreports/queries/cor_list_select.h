#pragma once
#include <QStringList>

#include "database/store_types.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The corrector models ComboBox_TypeMesk of the report window offers.
const QStringList& CorModelNames();

// The registry condition of the report window's filters (panel Panel_SelBD): every row but
// the placeholder, then each filter whose box is ticked and whose text is not empty, in the
// window's order: type, serial, organisation, its telephone, owner, corrector telephone. The
// texts are bound values matched literally and case-sensitively in every script ("%", "_" and
// quotes are characters like any other); the type compares equal, trailing blanks aside; a
// serial of six characters compares equal, any other is a prefix of the serial after none,
// one, two or three leading zeros; the other texts are contained in their field.
database::Filter CorListFilter(shell::AppContext& ctx);

// SelCorListBD: the registry rows of the filters on Q_Mesk in record-number order, the query
// on its first row and T_Mesk open (the registry file is created when missing); the report
// window's registry labels show that row.
void SelCorListBD(shell::AppContext& ctx);

// The report window's registry labels (DBText_IdCor among them) from the row DatMesk shows;
// empty when it shows none.
void ShowPrintKuCorRow(shell::AppContext& ctx);

}  // namespace dbreports
