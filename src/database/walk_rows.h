#pragma once
#include <functional>

#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace database {

// The registry walk over the rows the kind's data source shows: its navigator presses First,
// then each row is handed to `handle` in turn until it answers true (the walk stays on that
// row) or Next no longer moves (field 1, the record number, stays the same). A result without
// rows hands nothing.
void WalkRows(shell::AppContext& ctx, quint32 bit, const std::function<bool()>& handle);

}  // namespace database
