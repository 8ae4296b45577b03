#pragma once
#include "data_source.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace database {

// The corrector-list panel Panel_BD of the programming window TfPrPar: a navigator over the
// registry's DatMesk, the type and serial of the current record (its identifier hidden) and
// the type and serial filters. Shown while the database is in use. The data texts hold what
// they show as their captions.
class PrParBdRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id {
    Panel_BD, DBNavigator_Mesk, DBText_TypeMesk, Label3, DBText_SerNum, DBText_Ident, CheckBox_TypeMesk,
    ComboBox_TypeMesk, CheckBox_SerNum, Edit_SerNum
  };
  PrParBdRecord();
  static const QStringList& ControlNames();
};

// Timer_InitTimer's database branch. With the database in use the panel shows; without a
// corrector read the saved set of the current list record is loaded; else the filters take
// the model and serial of the corrector in hand and load its saved set.
void InitPrParBD(shell::AppContext& ctx);
// FilterPrParQuery: the registry rows of the filters ticked (their texts bound), the query
// and the table open; the panel shows the first of them.
bool FilterPrParQuery(shell::AppContext& ctx);
// The load step: the parameters window is reset and the parameter file of the current list
// record is read into it. Without a current record the parameters window keeps its set.
void LoadPrParSet(shell::AppContext& ctx);
// DBNavigator_MeskClick: the navigator moves, then the load step.
void PrParNavigate(shell::AppContext& ctx, NavigatorBD::Btn b);
// The click and key handlers of the filters: FilterPrParQuery, then the load step.
void PrParFilterChanged(shell::AppContext& ctx);

}  // namespace database
