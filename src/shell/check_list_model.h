#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

// A list of text items, each with a tick, and the selected item (ItemIndex, -1 none); the
// program's check-list boxes. Items count from 0. It is also a list model for the windows: a
// person's tick goes in through setData.
class CheckListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit CheckListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  int Count() const { return int(items_.size()); }
  // Empty text and no tick outside the list.
  QString Item(int i) const;
  QStringList Items() const;
  bool Checked(int i) const;
  void SetChecked(int i, bool on);
  void SetAllChecked(bool on);

  // Appends the item; answers its index.
  int Add(const QString& text, bool checked = false);
  void SetItems(const QStringList& texts);  // all unticked, no selection
  void Remove(int i);
  void Clear();

  int ItemIndex() const { return itemIndex_; }
  // An index outside the list selects nothing (-1).
  void SetItemIndex(int i);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void ItemIndexChanged(int i);

 private:
  struct Entry {
    QString text;
    bool checked = false;
  };
  QList<Entry> items_;
  int itemIndex_ = -1;
};

// The polling console's device list CheckListBox_ChCor: one item per registered corrector.
// The context owns it; the database fills it and the polling console ticks and polls it.
class CorCheckList : public CheckListModel {};

}  // namespace shell
