/*
 * Prints the headers of the three archive listings through one routine, which takes the text and
 * the CSV choice from the listing's layout.
 */
#include "arc_listing_heads.h"

#include "dbreports/dispatch/report_csv_hooks.h"
#include "arc_listing_layout.h"
#include "reports/report_run.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

void PrListingHead(shell::AppContext& ctx, const ListingLayout& l) {
  const QString head = ListingHeadText(ctx, l);
  // Measured from the header text itself, so a translation of another length still gets a rule
  // that fits.
  const QString rule = shell::Dashes(int(head.size()));
  reports::WrRepLine(ctx, rule);
  reports::WrRepLine(ctx, head);
  if (l.unitsAndCsv) WrCsvRepLine(ctx, head);
  reports::WrRepLine(ctx, rule);
}

}  // namespace

void PrOperHead(shell::AppContext& ctx) { PrListingHead(ctx, OperListing()); }
void PrSpecHead(shell::AppContext& ctx) { PrListingHead(ctx, SpecListing()); }
void PrMeasHead(shell::AppContext& ctx) { PrListingHead(ctx, MeasListing()); }

}  // namespace dbreports
