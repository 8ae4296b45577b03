/*
 * Keeps ticked texts and one selected index in step with the views that show them. Ticks set by
 * code and by a person both end in SetChecked, which announces real changes only. Rows are added,
 * replaced or removed between Qt's begin and end calls, and the selection is corrected after them.
 */
#include "check_list_model.h"

namespace shell {

QString CheckListModel::Item(int i) const { return i >= 0 && i < Count() ? items_[i].text : QString(); }

QStringList CheckListModel::Items() const {
  QStringList out;
  out.reserve(items_.size());
  for (const Entry& e : items_) out << e.text;
  return out;
}

bool CheckListModel::Checked(int i) const { return i >= 0 && i < Count() && items_[i].checked; }

void CheckListModel::SetChecked(int i, bool on) {
  if (i < 0 || i >= Count() || items_[i].checked == on) return;
  items_[i].checked = on;
  static const QList<int> kCheckState{Qt::CheckStateRole};
  const QModelIndex at = index(i);
  emit dataChanged(at, at, kCheckState);
}

// Goes row by row: ticking all 5 items when 2 are ticked already sends 3 dataChanged signals.
void CheckListModel::SetAllChecked(bool on) {
  for (int i = 0; i < Count(); ++i) SetChecked(i, on);
}

int CheckListModel::Add(const QString& text, bool checked) {
  const int i = Count();
  beginInsertRows({}, i, i);
  items_.append({text, checked});
  endInsertRows();
  return i;
}

void CheckListModel::SetItems(const QStringList& texts) {
  beginResetModel();
  items_.clear();
  for (const QString& t : texts) items_.append({t, false});
  endResetModel();
  // Comes after the reset, so a receiver of ItemIndexChanged already reads the new items; silent
  // if nothing was selected.
  SetItemIndex(-1);
}

void CheckListModel::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  beginRemoveRows({}, i, i);
  items_.removeAt(i);
  endRemoveRows();
  // Items after the removed one move up: with 3 selected, removing 1 gives 2, the same item, yet
  // ItemIndexChanged is sent.
  if (itemIndex_ == i) SetItemIndex(-1);
  else if (itemIndex_ > i) SetItemIndex(itemIndex_ - 1);
}

void CheckListModel::Clear() { SetItems({}); }

void CheckListModel::SetItemIndex(int i) {
  if (i < 0 || i >= Count()) i = -1;
  if (i == itemIndex_) return;
  itemIndex_ = i;
  emit ItemIndexChanged(i);
}

int CheckListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const Entry& e = items_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return e.text;
    case Qt::CheckStateRole:
      return e.checked ? Qt::Checked : Qt::Unchecked;
    default:
      return {};
  }
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole) return false;
  // Qt::Checked is 2, so a partial tick (1) counts as unticked.
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

}  // namespace shell
