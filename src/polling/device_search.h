#pragma once
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}

namespace polling {

// The criteria of a device search, each blank-free; an unused criterion is empty optional.
struct DeviceCriteria {
  std::optional<QString> model, serial, owner;
};

// The fields a search compares of a console device item: characters 1-11 (model), the serial
// from character 14 padded on the left with "0" to 6 (characters 14-18 for five digits), and
// the 32 characters of the owner after it (21-52 behind five digits) cut to 30, each
// blank-free.
struct DeviceItemFields {
  QString model, serial, owner;
};
DeviceItemFields ItemFields(const QString& item);
bool MatchesDevice(const DeviceCriteria& c, const DeviceItemFields& f);

// The criteria of the search panel: the model box, the serial edit and the owner edit.
DeviceCriteria PanelCriteria(shell::AppContext& ctx);
// The first matching device item from the search's start: after the last hit while that is
// still the selected item, else from the first item. -1 when none; an empty list answers -1
// and keeps the last hit.
int FindCorBy(shell::AppContext& ctx, const DeviceCriteria& criteria);
int FindCorInList(shell::AppContext& ctx);
// BitBtn_Look: the hit becomes the selected item; "нет данных!!!" when nothing is selected.
void LookClick(shell::AppContext& ctx);

}  // namespace polling
