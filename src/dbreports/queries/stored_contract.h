#pragma once
#include <QDate>
#include <QString>
#include <utility>

namespace shell {
class AppContext;
}

namespace dbreports {

// The contract hour and day a daily row's parameter block (position 19, 32 hexadecimal
// digits) records: characters 25-26 the hour (0..23), 27-28 the day as a signed byte; -1 for
// the hour of a block that records none.
struct BlockContract {
  int hour = -1;
  int day = 0;
};
BlockContract ContractOfBlock(const QString& block);

// While a database report runs (BdReportFlag): the contract hour and day of the report
// window's corrector as its latest daily row dated up to the date records them, in the
// parameters window's form ("10:00", "1"); empty texts without such a row or outside a
// database report.
std::pair<QString, QString> StoredContractBD(shell::AppContext& ctx, const QDate& date);

}  // namespace dbreports
