#pragma once
#include <QString>

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace reports {

// The parameters sheet of the Excel export in the grid: 20 columns, label and value in
// columns 0 and 1 (Russian labels), two empty rows after the last one written. A second
// build gives the same grid.
void BuildParamSheet(shell::AppContext& ctx, shell::GridModel& grid);

// The builder's rows; SheetRowCtr counts them.
class ParamSheet {
 public:
  ParamSheet(shell::AppContext& ctx, shell::GridModel& grid);
  void SheetAddRow(const QString& label, const QString& value);
  void AddSheetCoefK300();
  void AddSheetCoefJLR();
  quint16 SheetRowCtr = 0;

 private:
  shell::AppContext& ctx_;
  shell::GridModel& grid_;
};

}  // namespace reports
