/*
 * Moves a current record through a list of known record numbers and fetches the records themselves
 * in blocks, when a field is first read. An opening calls Forget, takes the columns, sets the list
 * of numbers and stands on the first record. Readers turn a name or a position into a column
 * index, and BlockAt then finds or fetches the block that holds the record. A window that does not
 * reach both ends of the table is widened by moves, and replaced by the full list when a count or
 * an index is needed. The window and the block are mutable, so even const readers can change them
 * and report errors.
 */
#include "data_set.h"

#include <algorithm>

#include "field_values.h"
#include "table_set.h"

namespace database {
namespace {

constexpr int kBlock = 64;       // records fetched by a read that starts anywhere
constexpr int kMaxBlock = 1024;  // the most a read going on from the last one takes at once
constexpr int kWindow = 64;      // record numbers a table reads at first next to a position
constexpr int kMaxWindow = 4096;  // the most it adds at once while moving on

// Code 0 marks a failure of this layer, so DbErrorText shows the message with its prefix and
// without an engine code.
DbError Changed(const char* name) {
  return {0, QStringLiteral(u"поля таблицы %1 изменились").arg(QLatin1String(name))};
}

DbError ReadOnly(const char* name) {
  return {0, QStringLiteral(u"набор данных %1 только для чтения").arg(QLatin1String(name))};
}

}  // namespace

DataSetBD::DataSetBD(TableSet& owner, const KindInfo& kind, const char* name)
    : owner_(owner), kind_(kind), defs_(owner.Defs(kind.bit)), name_(name) {}

void DataSetBD::Report(const DbError& e) const { owner_.Report(e); }

void DataSetBD::TakeColumns(const QList<ColumnDef>& cols, const QStringList& only) {
  // Every field shares the store's list; after Forget, so nothing is taken yet.
  if (only.isEmpty()) cols_ = cols;
  else
    for (const ColumnDef& c : cols)
      if (only.contains(c.name)) cols_ << c;
  // Names asked for but not in the table have dropped out by now, and the table's order is kept,
  // so that a block's columns match cols_ by index.
  if (!only.isEmpty())
    for (const ColumnDef& c : cols_) fetched_ << c.name;
}

bool DataSetBD::OpenRecords(const Filter& f, const QStringList& only) {
  Forget();
  TableStore& store = owner_.Store();
  // The fields and the records are read on one connection, held for the opening only.
  if (DbStatus st = store.Hold(addr_)) {
    Report(*st);
    return false;
  }
  const bool read = ReadRecords(f, only);
  // Runs after a failed read too, so each successful Hold is matched by a Release.
  store.Release(addr_);
  return read;
}

bool DataSetBD::ReadRecords(const Filter& f, const QStringList& only) {
  TableStore& store = owner_.Store();
  QList<ColumnDef> cols;
  if (DbStatus st = store.Columns(addr_, &cols)) {
    Report(*st);
    return false;
  }
  TakeColumns(cols, only);
  // The first records are read with the numbers, in the same pass.
  QList<qint64> recnos;
  RowBlock first;
  DbStatus st = store.RecordNumbers(addr_, f, &recnos, fetched_, kOpenCells, &first);
  // Values are found by column index, so rows of another width than cols_ would put them under the
  // wrong fields; the opening is refused instead. An empty block has no rows to check.
  if (!st && first.Size() > 0 && first.Width() != cols_.size()) st = Changed(name_);
  if (st) {
    Forget();
    Report(*st);
    return false;
  }
  SetWindow(recnos, true, true);
  block_ = std::move(first);
  // Counts as the last read's size, so the first read past it goes on from there: after 200
  // records it asks for 800, and from 256 up for 1024.
  blockSize_ = int(block_.Size());
  active_ = true;
  // Place clears both flags, so bof_ and eof_ are set after it. With no records cur_ is -1 and
  // both are true.
  Place(recnos_.isEmpty() ? -1 : 0);
  bof_ = true;
  eof_ = recnos_.isEmpty();
  return true;
}

bool DataSetBD::OpenWindow() {
  Forget();
  TableStore& store = owner_.Store();
  QList<ColumnDef> cols;
  QList<qint64> recnos;
  DbStatus st = store.Columns(addr_, &cols);
  if (!st) st = store.RecordNumbersNear(addr_, 0, true, kWindow, &recnos);
  if (st) {
    Report(*st);
    return false;
  }
  TakeColumns(cols, {});
  // Fewer than 64 numbers prove that the end was reached. Exactly 64 leave it open, and a later
  // Widen finds out.
  SetWindow(recnos, true, recnos.size() < kWindow);
  active_ = true;
  Place(recnos_.isEmpty() ? -1 : 0);
  bof_ = true;
  eof_ = recnos_.isEmpty();
  return true;
}

void DataSetBD::Forget() {
  active_ = false;
  // Makes every remembered name out of date at once, without clearing the 256 places.
  ++seenOpening_;
  cols_.clear();
  fetched_.clear();
  colIndex_.clear();
  SetWindow({}, true, true);
  fetchFailed_ = wholeFailed_ = false;
  cur_ = -1;
  bof_ = eof_ = true;
  posColumns_.clear();
  posGeneration_ = 0;
}

// Leaves cur_ as it was: an index into the old list means nothing in the new one, so the caller
// has to place the current record afterwards.
void DataSetBD::SetWindow(const QList<qint64>& recnos, bool atStart, bool atEnd) const {
  recnos_ = recnos;
  atStart_ = atStart;
  atEnd_ = atEnd;
  widenSize_ = kWindow;
  DropBlock();
}

void DataSetBD::DropBlock() const {
  block_ = {};
  blockFrom_ = 0;
  blockSize_ = 0;
}

bool DataSetBD::WindowAtEnd(bool last) const {
  QList<qint64> recnos;
  if (DbStatus st = owner_.Store().RecordNumbersNear(addr_, last ? kLastRecno : 0, !last, kWindow, &recnos)) {
    Report(*st);
    return false;
  }
  const bool all = recnos.size() < kWindow;
  SetWindow(recnos, !last || all, last || all);
  return true;
}

bool DataSetBD::WindowAt(qint64 recno) {
  // The flags stop a failed read from being tried and reported again for each field shown; a new
  // start of the window allows another try.
  fetchFailed_ = wholeFailed_ = false;
  QList<qint64> recnos;
  // The read takes numbers above the one given, so recno - 1 lets recno itself come first if it is
  // still there.
  if (DbStatus st = owner_.Store().RecordNumbersNear(addr_, recno - 1, true, kWindow, &recnos)) {
    Report(*st);
    return false;
  }
  if (recnos.isEmpty()) {
    if (!WindowAtEnd(true)) return false;
    Place(int(recnos_.size()) - 1);
    return true;
  }
  SetWindow(recnos, recno <= 0, recnos.size() < kWindow);
  Place(0);
  return true;
}

bool DataSetBD::Widen(bool after) const {
  if (after ? atEnd_ : atStart_) return false;
  // The first widening asks for 128 numbers, the next for 256, and so on up to 4096, so a long
  // walk needs few reads.
  widenSize_ = qMin(widenSize_ * 2, kMaxWindow);
  QList<qint64> more;
  const qint64 from = recnos_.isEmpty() ? (after ? 0 : kLastRecno) : after ? recnos_.last() : recnos_.first();
  if (DbStatus st = owner_.Store().RecordNumbersNear(addr_, from, after, widenSize_, &more)) {
    Report(*st);
    return false;
  }
  if (more.size() < widenSize_) (after ? atEnd_ : atStart_) = true;
  if (more.isEmpty()) return false;
  if (after) {
    recnos_.append(more);
  } else {
    recnos_ = more + recnos_;
    // Numbers put in front shift all indexes. With 128 added, the current index 0 becomes 128, and
    // Prior then moves to 127.
    cur_ += int(more.size());
    blockFrom_ += int(more.size());
  }
  return true;
}

bool DataSetBD::MakeWhole() const {
  if (Whole()) return true;
  if (wholeFailed_) return false;
  QList<qint64> all;
  if (DbStatus st = owner_.Store().RecordNumbers(addr_, Filter{}, &all)) {
    wholeFailed_ = true;
    Report(*st);
    return false;
  }
  const qint64 current = cur_ >= 0 ? recnos_[cur_] : 0;
  SetWindow(all, true, true);
  // The current record is found again by its number, which needs ascending numbers. If 40 has gone
  // from 10, 30, 50, index 2 (50) is taken; if 60 has gone, the search ends at 3 and is held to 2.
  const auto at = std::lower_bound(recnos_.begin(), recnos_.end(), current);
  cur_ = recnos_.isEmpty() ? -1 : int(qMin<qsizetype>(at - recnos_.begin(), recnos_.size() - 1));
  return true;
}

void DataSetBD::PlaceNew(qint64 recno) {
  const bool after = recnos_.isEmpty() || recno > recnos_.last();
  const bool before = !after && recno < recnos_.first();
  if ((after && !atEnd_) || (before && !atStart_)) {
    // Beyond the window on a side not read: the new record is all that is known.
    SetWindow({recno}, false, false);
    Place(0);
    return;
  }
  const int index = int(std::lower_bound(recnos_.begin(), recnos_.end(), recno) - recnos_.begin());
  recnos_.insert(index, recno);
  // A number put in before the block only shifts it; one put inside breaks the match between
  // places and numbers, so the block is dropped.
  if (index < blockFrom_) ++blockFrom_;
  else if (index < blockFrom_ + block_.Size()) DropBlock();
  Place(index);
}

void DataSetBD::DropCurrent() {
  const qint64 gone = recnos_[cur_];
  recnos_.removeAt(cur_);
  if (cur_ < blockFrom_) --blockFrom_;
  else if (cur_ < blockFrom_ + block_.Size()) DropBlock();
  // The window ran empty, but the table may hold more records outside it, so a new window is read
  // from the next number on.
  if (recnos_.isEmpty() && !Whole()) {
    WindowAt(gone + 1);
    return;
  }
  // After the removal cur_ already points at the following record. Past the end, more numbers are
  // tried first; if there are none, index 2 of a list now two long becomes 1.
  if (cur_ >= recnos_.size()) Widen(true);
  Place(recnos_.isEmpty() ? -1 : qMin(cur_, int(recnos_.size()) - 1));
}

void DataSetBD::StoreCurrent(const Row& row) {
  // A record outside the block needs no change here, as it is read from the store when next shown.
  const qsizetype place = cur_ - blockFrom_;
  if (block_.Present(place)) block_.Set(place, row);
}

void DataSetBD::Place(int index) {
  cur_ = index;
  bof_ = eof_ = false;
}

int DataSetBD::RecordCount() const {
  if (!active_) return 0;
  MakeWhole();
  return int(recnos_.size());
}

int DataSetBD::RecNo() const {
  // An index within a window is not the position in the table, so all numbers are needed first.
  if (active_ && cur_ >= 0) MakeWhole();
  return cur_ + 1;
}

void DataSetBD::First() {
  if (!active_) return;
  CheckBrowseMode();
  if (!atStart_ && !WindowAtEnd(false)) return;
  Place(recnos_.isEmpty() ? -1 : 0);
  bof_ = true;
  eof_ = recnos_.isEmpty();
}

void DataSetBD::Last() {
  if (!active_) return;
  CheckBrowseMode();
  if (!atEnd_ && !WindowAtEnd(true)) return;
  Place(int(recnos_.size()) - 1);
  eof_ = true;
  bof_ = recnos_.isEmpty();
}

void DataSetBD::Next() {
  if (!active_) return;
  CheckBrowseMode();
  // With three records the third Next finds nothing to add, sets eof_ and leaves the index at 2,
  // so a loop until Eof handles the last record once.
  if (cur_ >= 0 && (cur_ + 1 < recnos_.size() || Widen(true))) Place(cur_ + 1);
  else eof_ = true;
}

void DataSetBD::Prior() {
  if (!active_) return;
  CheckBrowseMode();
  if (cur_ > 0 || (cur_ == 0 && Widen(false))) Place(cur_ - 1);
  else bof_ = true;
}

const RowBlock* DataSetBD::BlockAt(int index, qsizetype* place) const {
  if (index < 0 || index >= recnos_.size()) return nullptr;
  if (index >= blockFrom_ && index < blockFrom_ + block_.Size()) {
    *place = index - blockFrom_;
    return block_.Present(*place) ? &block_ : nullptr;
  }
  if (fetchFailed_) return nullptr;
  // A read going on from the last block, either way, takes four times as many records.
  const bool onward = blockSize_ > 0 && index == blockFrom_ + block_.Size();
  const bool back = blockSize_ > 0 && index == blockFrom_ - 1;
  const int size = onward || back ? qMin(blockSize_ * 4, kMaxBlock) : kBlock;
  // A jump to index 70 reads the 64 records from 64. Going on at 128 then reads 256 from 128.
  // Going back from a 64-record block at 640 reads 256 from 384, so that 639 comes last.
  const int from = onward ? index : back ? qMax(0, index - size + 1) : index / kBlock * kBlock;
  DbStatus st = owner_.Store().FetchRows(addr_, recnos_.mid(from, size), fetched_, &block_);
  if (!st && block_.Width() != cols_.size()) st = Changed(name_);
  if (st) {
    DropBlock();
    fetchFailed_ = true;
    Report(*st);
    return nullptr;
  }
  blockFrom_ = from;
  blockSize_ = size;
  *place = index - from;
  return block_.Present(*place) ? &block_ : nullptr;
}

QString DataSetBD::TextIn(const RowBlock& b, qsizetype place, int column) const {
  const FieldType type = cols_[column].type;
  // A text is shown as stored, straight from the block.
  if (type == FieldType::Text || type == FieldType::None) return b.Text(place, column);
  return DisplayText(type, b.Value(place, column));
}

QString DataSetBD::NameAt(int pos) const { return defs_.FieldName(pos); }

int DataSetBD::ColumnAt(int pos) const {
  // Positions count from 1, the list from 0. It is rebuilt when the field list's generation
  // differs from the remembered one; Forget clears both, as the columns may change.
  if (posGeneration_ != defs_.Generation()) {
    posColumns_.clear();
    for (int p = 1; p <= defs_.Capacity(); ++p) posColumns_ << FieldIndex(defs_.FieldName(p));
    posGeneration_ = defs_.Generation();
  }
  return pos >= 1 && pos <= posColumns_.size() ? posColumns_[pos - 1] : -1;
}

QString DataSetBD::TextOfColumn(int i) const {
  if (i < 0 || i >= cols_.size()) return QString();
  // While a record is being edited its values hide the stored ones, and a field beyond the row's
  // end reads as empty.
  if (const Row* edited = EditedRow()) return i < edited->size() ? DisplayText(cols_[i].type, edited->at(i)) : QString();
  if (!active_) return QString();
  // The current record is most often in the block read last.
  qsizetype place = cur_ - blockFrom_;
  if (!block_.Present(place) && !BlockAt(cur_, &place)) return QString();
  return TextIn(block_, place, i);
}

QVariant DataSetBD::ValueOfColumn(int i) const {
  if (i < 0 || i >= cols_.size()) return QVariant();
  if (const Row* edited = EditedRow()) return i < edited->size() ? TypedValue(cols_[i].type, edited->at(i)) : QVariant();
  qsizetype place = 0;
  const RowBlock* b = active_ ? BlockAt(cur_, &place) : nullptr;
  return b ? TypedValue(cols_[i].type, b->Value(place, i)) : QVariant();
}

int DataSetBD::FieldIndex(const QString& name) const {
  if (!nameSeen_) nameSeen_ = std::make_unique<std::array<SeenName, 256>>();
  std::array<SeenName, 256>& seen = *nameSeen_;
  // Two places for each address, the one found last first.
  const quint64 key = quint64(quintptr(name.constData()));
  // The top seven bits of the product pick one of 128 pairs: 5 gives places 10 and 11.
  const size_t pair = size_t((key * 0x9E3779B97F4A7C15ULL) >> 57) * 2;
  const auto same = [this, &name](const SeenName& s) {
    return s.opening == seenOpening_ && s.name.constData() == name.constData() && s.name.size() == name.size() &&
           !name.isNull();
  };
  if (same(seen[pair])) return seen[pair].index;
  if (same(seen[pair + 1])) {
    std::swap(seen[pair], seen[pair + 1]);
    return seen[pair].index;
  }
  if (colIndex_.isEmpty() && !cols_.isEmpty()) {
    colIndex_.reserve(cols_.size());
    for (int c = 0; c < cols_.size(); ++c) colIndex_.insert(cols_[c].name, c);
  }
  // An unknown name gives -1, and this answer is remembered too. The new name takes the first
  // place and the older one moves to the second, pushing out what was there.
  const int i = colIndex_.value(name, -1);
  seen[pair + 1] = std::move(seen[pair]);
  seen[pair] = {name, i, seenOpening_};
  return i;
}

QString DataSetBD::Text(const QString& name) const { return TextOfColumn(FieldIndex(name)); }
QString DataSetBD::Text(int pos) const { return TextOfColumn(ColumnAt(pos)); }
QVariant DataSetBD::Value(const QString& name) const { return ValueOfColumn(FieldIndex(name)); }
QVariant DataSetBD::Value(int pos) const { return ValueOfColumn(ColumnAt(pos)); }

qint64 DataSetBD::RecordNumber() const { return active_ && cur_ >= 0 ? recnos_[cur_] : 0; }

QString DataSetBD::TextAt(int index, int column) const {
  // A grid counts from the table's first record, so the index is valid only against the full list.
  if (!active_ || column < 0 || column >= cols_.size() || !MakeWhole()) return QString();
  qsizetype place = 0;
  const RowBlock* b = BlockAt(index, &place);
  return b ? TextIn(*b, place, column) : QString();
}

void DataSetBD::GoTo(int index) {
  // The index is checked before CheckBrowseMode, so a call outside the list does not end an edit.
  if (!active_ || !MakeWhole() || index < 0 || index >= recnos_.size()) return;
  CheckBrowseMode();
  Place(index);
}

void DataSetBD::Insert() { Report(ReadOnly(name_)); }
void DataSetBD::Edit() { Report(ReadOnly(name_)); }
bool DataSetBD::Post() {
  Report(ReadOnly(name_));
  return false;
}
void DataSetBD::Cancel() {}
bool DataSetBD::Delete() {
  Report(ReadOnly(name_));
  return false;
}

}  // namespace database
