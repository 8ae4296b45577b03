/*
 * Keeps one table open and writes its records through the owner's store. Open holds the table and
 * reads the window of records; Insert or Edit fills buffer_, SetValue changes it, and Post stores
 * it and updates the window. The state_, rowFailed_ and runFailed_ flags decide whether a buffer
 * may still be written. BeginRun and EndRun wrap several such changes in one transaction, and
 * Close undoes whatever is left unfinished before the hold is given back.
 */
#include "table_bd.h"

#include "field_cut.h"
#include "field_values.h"
#include "shell/app_context.h"
#include "table_set.h"

namespace database {
namespace {

DbError LayerError(const QString& message) { return {0, message}; }

}  // namespace

TableBD::~TableBD() { Close(); }

void TableBD::SetAddress(const TableAddress& a) {
  Close();
  addr_ = a;
}

bool TableBD::Open() {
  if (active_) return true;
  if (!addr_.IsSet()) return Fail(LayerError(QStringLiteral(u"не задано имя таблицы %1").arg(QLatin1String(name_))));
  TableStore& store = owner_.Store();
  // A DbStatus that tests true carries an error. From here on the hold must be matched by one
  // Release, which is why a failed OpenWindow gives it back before returning.
  if (DbStatus st = store.Hold(addr_)) return Fail(*st);
  held_ = true;
  if (!OpenWindow()) {
    store.Release(addr_);
    held_ = false;
    return false;
  }
  return true;
}

void TableBD::Close() {
  // The order matters: the edit is dropped without being stored, then an open run is rolled back
  // while the table is still held, and the hold goes last. The flags make a second Close skip the
  // store calls.
  EndEdit();
  if (run_) {
    owner_.Store().Rollback(addr_);
    run_ = runFailed_ = false;
  }
  if (held_) owner_.Store().Release(addr_);
  held_ = false;
  Forget();
}

void TableBD::Refresh() {
  if (!active_) return;
  CheckBrowseMode();
  WindowAt(RecordNumber());
}

bool TableBD::Fail(const DbError& e) {
  // Inside a run the first failure is reported and later ones stay silent, since the whole run is
  // already lost. The constant false lets callers return the result directly.
  if (!(run_ && runFailed_)) Report(e);
  rowFailed_ = true;
  if (run_) runFailed_ = true;
  return false;
}

void TableBD::EndEdit() {
  state_ = State::Browse;
  modified_ = rowFailed_ = false;
}

void TableBD::CheckBrowseMode() {
  if (state_ == State::Browse) return;
  // An edit in which no field was set is dropped, so moving off an untouched new record stores
  // nothing.
  if (modified_) Post();
  else Cancel();
}

const Row* TableBD::EditedRow() const { return state_ == State::Browse ? nullptr : &buffer_; }

void TableBD::Insert() {
  if (!active_) {
    Fail(LayerError(QStringLiteral(u"таблица %1 не открыта").arg(QLatin1String(name_))));
    return;
  }
  CheckBrowseMode();
  buffer_.fill(QVariant(), cols_.size());
  state_ = State::Insert;
  modified_ = rowFailed_ = false;
}

void TableBD::Edit() {
  if (state_ != State::Browse) return;
  if (!active_ || recnos_.isEmpty()) {
    Insert();
    return;
  }
  qsizetype place = 0;
  const RowBlock* b = BlockAt(cur_, &place);
  // When the record cannot be read the state stays Browse, so a following SetValue fails instead
  // of filling a stale buffer.
  if (!b) return;
  buffer_ = b->RowAt(place);
  state_ = State::Edit;
  modified_ = rowFailed_ = false;
}

void TableBD::Cancel() { EndEdit(); }

bool TableBD::CheckEditing() {
  if (state_ != State::Browse) return true;
  return Fail(LayerError(QStringLiteral(u"таблица %1 не в режиме вставки или правки").arg(QLatin1String(name_))));
}

bool TableBD::SetColumn(int i, QVariant v) {
  const ColumnDef& col = cols_[i];
  ReportFieldCut(owner_.Ctx(), name_, col, v);
  // A text field's value moves into the record: a text always converts, so the message below
  // never needs it.
  std::optional<QVariant> stored =
      ToStored(owner_.Ctx().shell, col.type, col.size, col.type == FieldType::Text ? std::move(v) : QVariant(v));
  if (!stored)
    return Fail(LayerError(QStringLiteral(u"'%1' - недопустимое значение поля %2").arg(v.toString(), col.name)));
  // Reached after a successful conversion, so buffer_ holds stored values and a rejected one
  // leaves the field as it was.
  buffer_[i] = std::move(*stored);
  modified_ = true;
  return true;
}

bool TableBD::SetValue(const QString& name, QVariant v) {
  if (!CheckEditing()) return false;
  const int i = FieldIndex(name);
  if (i < 0) return Fail(LayerError(QStringLiteral(u"поле '%1' не найдено в таблице %2").arg(name, QLatin1String(name_))));
  return SetColumn(i, std::move(v));
}

bool TableBD::SetValue(int pos, QVariant v) {
  if (!CheckEditing()) return false;
  const int i = ColumnAt(pos);
  // A position without a column in the open table is retried by its name from the field list, so
  // that the failure can name the missing field.
  if (i >= 0) return SetColumn(i, std::move(v));
  const QString name = NameAt(pos);
  if (!name.isEmpty()) return SetValue(name, std::move(v));
  return Fail(LayerError(QStringLiteral(u"в списке полей таблицы %1 нет поля %2").arg(QLatin1String(name_)).arg(pos)));
}

bool TableBD::Post() {
  if (state_ == State::Browse) return true;
  // One rejected field is enough to discard the whole record, and after a failure in a run later
  // records are discarded too. The failure was reported when it happened, so nothing is shown
  // here.
  if (rowFailed_ || runFailed_) {
    EndEdit();
    return false;
  }
  TableStore& store = owner_.Store();
  if (state_ == State::Insert) {
    qint64 recno = 0;
    if (DbStatus st = store.Insert(addr_, buffer_, &recno)) {
      Fail(*st);
      EndEdit();
      return false;
    }
    PlaceNew(recno);
  } else {
    const qint64 recno = RecordNumber();
    if (DbStatus st = store.Update(addr_, recno, buffer_)) {
      Fail(*st);
      EndEdit();
      return false;
    }
    StoreCurrent(buffer_);
  }
  EndEdit();
  return true;
}

bool TableBD::Delete() {
  // A record being inserted is not in the table yet, so dropping the buffer is all there is to
  // delete.
  if (state_ == State::Insert) {
    EndEdit();
    return true;
  }
  EndEdit();
  if (!active_ || cur_ < 0) return false;
  if (DbStatus st = owner_.Store().Delete(addr_, recnos_[cur_])) return Fail(*st);
  DropCurrent();
  return true;
}

bool TableBD::BeginRun() {
  // Runs do not nest: a second BeginRun joins the open one, and the first EndRun ends it for both.
  if (run_) return true;
  if (!active_) return Fail(LayerError(QStringLiteral(u"таблица %1 не открыта").arg(QLatin1String(name_))));
  if (DbStatus st = owner_.Store().Begin(addr_)) return Fail(*st);
  run_ = true;
  runFailed_ = false;
  return true;
}

bool TableBD::EndRun() {
  if (!run_) return false;
  // A record still being edited is posted first, as part of the run; should that fail, runFailed_
  // is set before it is tested below.
  CheckBrowseMode();
  TableStore& store = owner_.Store();
  bool committed = false;
  if (!runFailed_) {
    if (DbStatus st = store.Commit(addr_)) Report(*st);
    else committed = true;
  }
  if (!committed) store.Rollback(addr_);
  run_ = runFailed_ = false;
  // The window may show records the rollback took away, so it is read again. The run flags are
  // cleared before that.
  if (!committed) Refresh();
  return committed;
}

}  // namespace database
