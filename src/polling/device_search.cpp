#include "device_search.h"

#include "archives/paged/device_lists.h"
#include "charg_record.h"
#include "console_hooks.h"
#include "shell/app_context.h"

namespace polling {
namespace {

using R = ChargRecord;

QString NoBlanks(QString s) { return s.remove(u' '); }

// Characters from..to of the item, counted from 1.
QString Chars(const QString& item, int from, int to) { return item.mid(from - 1, to - from + 1); }

std::optional<QString> Used(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return NoBlanks(text);
}

}  // namespace

DeviceItemFields ItemFields(const QString& item) {
  // The serial stands from character 14 up to the blanks after it; five characters fill
  // 14-18 and put the owner at 21-52, a longer serial moves the owner to the right.
  constexpr int kSerialAt = 13;
  int serialEnd = item.indexOf(u' ', kSerialAt);
  if (serialEnd < 0) serialEnd = int(item.size());
  int ownerAt = serialEnd;
  while (ownerAt < item.size() && item[ownerAt] == u' ') ++ownerAt;
  return {NoBlanks(Chars(item, 1, 11)), item.mid(kSerialAt, serialEnd - kSerialAt).rightJustified(6, u'0'),
          NoBlanks(item.mid(ownerAt, 32)).left(30)};
}

bool MatchesDevice(const DeviceCriteria& c, const DeviceItemFields& f) {
  if (!c.model && !c.serial && !c.owner) return false;
  if (c.model && f.model != *c.model) return false;
  if (c.serial && !archives::SameSerialNum(*c.serial, f.serial)) return false;
  // An owner criterion of blanks alone is in use and matches nothing.
  if (c.owner && (c.owner->isEmpty() || !f.owner.contains(*c.owner))) return false;
  return true;
}

DeviceCriteria PanelCriteria(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<R>();
  DeviceCriteria c;
  c.model = Used(rec.Text(R::ComboBox_TypeMesk));
  const QString serial = NoBlanks(rec.Text(R::Edit_SerNum));
  if (!serial.isEmpty()) c.serial = serial;
  c.owner = Used(rec.Text(R::Edit_Org));
  return c;
}

int FindCorBy(shell::AppContext& ctx, const DeviceCriteria& criteria) {
  auto& list = ctx.Part<R>().CheckListBox_ChCor;
  if (list.Count() == 0) return -1;
  qint32& last = ctx.Part<ConsoleState>().LookFoundIdx;
  const int first = last != -1 && last == list.ItemIndex() ? last + 1 : 0;
  int found = -1;
  for (int i = first; i < list.Count() && found < 0; ++i)
    if (MatchesDevice(criteria, ItemFields(list.Item(i)))) found = i;
  last = found;
  return found;
}

int FindCorInList(shell::AppContext& ctx) { return FindCorBy(ctx, PanelCriteria(ctx)); }

void LookClick(shell::AppContext& ctx) {
  auto& list = ctx.Part<R>().CheckListBox_ChCor;
  list.SetItemIndex(FindCorInList(ctx));
  if (list.ItemIndex() < 0) ctx.ui().Message(QStringLiteral("нет данных!!!"), shell::UiPort::Icon::Error);
}

}  // namespace polling
