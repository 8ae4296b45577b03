#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// Slot codes name a table kind and whose field list gives the names: 1 registry, 2-9 the
// older archives (hourly, daily, monthly, changes, alarms, operative, special, measurements),
// 10 gas, 11 read-book, 12 journal, 13-14 heat energy per day and month, 15-18 and 21-23 the
// newer hourly, daily, monthly, changes, operative, special and measurement tables read with
// the older kinds' names, 19-20 the newer daily and hourly alarms.

// The text of the field named at position fieldNo (from 1) of the slot's list, in the record
// the kind's data source shows, without characters below 0x20; empty for any other slot, a
// position with no name or a closed dataset.
QString GetFieldBD(shell::AppContext& ctx, int slot, int fieldNo);
// Slots 2-9: stores the text into the field named at position fieldNo of the kind's table
// object, which must be inserting or editing; the table converts it to the field's type. Any
// other slot does nothing; false when nothing was stored.
bool SetFieldBD(shell::AppContext& ctx, int slot, int fieldNo, const QString& text);
// The name of field n of the newer alarm tables.
QString FieldNameNAlarm(shell::AppContext& ctx, int n);

}  // namespace database
