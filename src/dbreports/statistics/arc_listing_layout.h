#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace shell {
class AppContext;
}

namespace dbreports {

// One cell of an archive listing row: the field at its position, padded to the width (never
// cut); a time cut to "HH:mm"; a pressure in the unit in use, from the record's unit caption
// at unitPos, with 3 decimals.
struct ListingCell {
  enum class Form { AsStored, TimeHHMM, Pressure };
  int pos;
  int width;
  Form form = Form::AsStored;
  int unitPos = 0;
};

// The layout of one archive listing of the statistics report: its table kind and field slot,
// the query of its period, the header in Ukrainian and in Russian, its cells, whether the units
// line comes first and the header and rows go to CSV, whether rows with an invalid date
// (position 7) are skipped, and every how many rows the stop key is served.
struct ListingLayout {
  using Select = bool (*)(shell::AppContext&, const QString& ident, const QString& from, const QString& to);
  quint32 bit;
  int slot;
  Select select;
  const char* headUa;
  const char* headRu;
  std::vector<ListingCell> cells;
  bool unitsAndCsv;
  bool dateCheck;
  int pauseEvery;
};

const ListingLayout& OperListing();
const ListingLayout& SpecListing();
const ListingLayout& MeasListing();

// The header of the listing in the report language; empty for English.
QString ListingHeadText(shell::AppContext& ctx, const ListingLayout& l);

}  // namespace dbreports
