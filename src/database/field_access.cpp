/*
 * Reads and writes record fields by slot code and field position. Reading turns the position into
 * a name through one kind's field list and takes that name from the data source of another,
 * possibly different, kind; writing passes the position straight to the table object.
 */
#include "field_access.h"

#include "shell/app_context.h"
#include "shell/text_clean.h"
#include "table_set.h"

namespace database {
namespace {

struct Slot {
  quint32 source;  // the kind whose data source is read
  quint32 names;   // the kind whose field list names the field
};

// Indexed by slot - 1, so the order is the slot numbering. Slot 15 reads Hour data with nHour
// names, and slot 20 reads nAlarmH with the nAlarmD list that both alarm kinds share.
constexpr Slot kSlots[] = {
    {kind::Mesk, kind::Mesk},       {kind::nHour, kind::nHour},     {kind::nDay, kind::nDay},
    {kind::nMon, kind::nMon},       {kind::nChang, kind::nChang},   {kind::Alarm, kind::Alarm},
    {kind::nOper, kind::nOper},     {kind::nSpec, kind::nSpec},     {kind::nMeas, kind::nMeas},
    {kind::Gas, kind::Gas},         {kind::BookQ, kind::BookQ},     {kind::Join, kind::Join},
    {kind::Ed, kind::Ed},           {kind::Em, kind::Em},           {kind::Hour, kind::nHour},
    {kind::Day, kind::nDay},        {kind::Mon, kind::nMon},        {kind::Chang, kind::nChang},
    {kind::nAlarmD, kind::nAlarmD}, {kind::nAlarmH, kind::nAlarmD}, {kind::Oper, kind::nOper},
    {kind::Spec, kind::nSpec},      {kind::Meas, kind::nMeas},
};

}  // namespace

QString GetFieldBD(shell::AppContext& ctx, int slot, int fieldNo) {
  if (slot < 1 || slot > int(std::size(kSlots))) return {};
  const Slot& s = kSlots[slot - 1];
  TableSet& ts = Tables(ctx);
  const QString name = ts.Defs(s.names).FieldName(fieldNo);
  const DataSetBD* ds = ts.Of(s.source).Dat.DataSet();
  if (name.isEmpty() || !ds) return {};
  return shell::DropCtrlChars(ds->Text(name));
}

bool SetFieldBD(shell::AppContext& ctx, int slot, int fieldNo, const QString& text) {
  // In slots 2 to 9 the source and the names are the same kind, so a position means the same field
  // for the table and for the list.
  if (slot < 2 || slot > 9) return false;
  return Tables(ctx).Of(kSlots[slot - 1].source).T.SetValue(fieldNo, text);
}

QString FieldNameNAlarm(shell::AppContext& ctx, int n) { return Tables(ctx).Defs(kind::nAlarmD).FieldName(n); }

}  // namespace database
