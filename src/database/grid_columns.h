#pragma once
#include <QList>
#include <QString>
#include <span>

namespace database {

// One column of a grid of the database window: its field, its title (none: the field name)
// and whether it is shown.
struct GridColumn {
  const char* field;
  const char16_t* title;
  bool shown;
};

// The columns of a grid in display order, over the dataset of its table kind. A grid without
// columns of its own (the two alarm grids of the newer type) shows every field of its dataset.
struct GridColumns {
  const char* grid;
  quint32 kind;
  std::span<const GridColumn> columns;
  bool archive;  // a corrector's table: its type and serial-number columns follow TypeBDFlag
};

const QList<GridColumns>& BDmeskGridColumns();
const GridColumns* FindGridColumns(const QString& grid);
QString ColumnTitle(const GridColumn& c);
// The device type and serial-number columns of an archive grid.
bool IsTypeSerColumn(const GridColumns& g, const GridColumn& c);
// Shown with the switch TypeBDFlag: the type and serial-number columns of the archive grids
// exactly when it is 1, every other column by its fixed mark.
bool ColumnShown(const GridColumns& g, const GridColumn& c, quint8 typeBDFlag);

}  // namespace database
