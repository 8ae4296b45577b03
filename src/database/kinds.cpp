/*
 * Keeps one constant row per table kind and derives from it whatever depends on the kind: lookup
 * by mask bit, the archive test, file names and relative paths. FindKind is the way from a bit to
 * its row, and IsArchiveKind builds on it. TableRelPath takes its file part from TableFileName, so
 * both give the same name for an identifier. IsPathIdent stands apart from the table and judges
 * only the text that is to become part of a file name.
 */
#include "kinds.h"

namespace database {
namespace {

// Builds the nowFields masks in 64 bits, so field numbers up to 63 fit. F(5) | F(18) is 0x40020,
// meaning fields 5 and 18.
constexpr quint64 F(int n) { return quint64(1) << n; }

}  // namespace

const QList<KindInfo>& Kinds() {
  using namespace kind;
  // Built at the first call and constant afterwards, so pointers into it from FindKind stay valid.
  // The values are positional and must follow the member order of KindInfo. nAlarmH names nAlarmD
  // as its defsBit and shares its structure file, so the two alarm tables have one layout.
  static const QList<KindInfo> kinds = {
      {Mesk, "Mesk", "Data\\", "Bd_Mesk.DB", true, "Work\\Bd_Mesk.txt", 27, Mesk, false, "k",
       "T_Mesk", "Q_Mesk", "DatMesk", "DBNavMesk", 0, false},
      {nHour, "nHour", "nHour\\", "nh_", false, "Work\\Bd_nHour.txt", 53, nHour, false, "h",
       "T_Hour", "Q_Hour", "DatHour", "DBNavHour", F(5) | F(18), true},
      {nDay, "nDay", "nDay\\", "nd_", false, "Work\\Bd_nDay.txt", 55, nDay, false, "d",
       "T_Day", "Q_Day", "DatDay", "DBNavDay", F(5) | F(20), true},
      {nMon, "nMon", "nMon\\", "nm_", false, "Work\\Bd_nMon.txt", 55, nMon, false, "m",
       "T_Mon", "Q_Mon", "DatMon", "DBNavMon", F(5) | F(20), true},
      {nChang, "nChang", "nChang\\", "nc_", false, "Work\\Bd_nChang.txt", 15, nChang, false, "c",
       "T_Chang", "Q_Chang", "DatChang", "DBNavChang", F(5) | F(14), true},
      {Alarm, "Alarm", "Alarm\\", "a_", false, "Work\\Bd_Alarm.txt", 17, Alarm, false, "a",
       "T_Alarm", "Q_Alarm", "DatAlarm", "DBNavAlarm", F(5) | F(13), true},
      {nOper, "nOper", "nOper\\", "no_", false, "Work\\Bd_nOper.txt", 18, nOper, false, "o",
       "T_Oper", "Q_Oper", "DatOper", "DBNavOper", F(5) | F(14), true},
      {nSpec, "nSpec", "nSpec\\", "ns_", false, "Work\\Bd_nSpec.txt", 12, nSpec, false, "s",
       "T_Spec", "Q_Spec", "DatSpec", "DBNavSpec", F(5) | F(11), true},
      {nMeas, "nMeas", "nMeas\\", "ni_", false, "Work\\Bd_nMeas.txt", 15, nMeas, false, "i",
       "T_Meas", "Q_Meas", "DatMeas", "DBNavMeas", F(5), false},
      {Gas, "Gas", "Data\\", "Bd_Gas.DB", true, "Work\\Bd_Gas.txt", 7, Gas, false, "g",
       "T_Gas", "Q_Gas", "DatGas", "DBNavGas", 0, false},
      {BookQ, "BookQ", "BookQ\\", "b_", false, "Work\\Bd_BookQ.txt", 47, BookQ, false, "b",
       "T_BookQ", "Q_BookQ", "DatBookQ", "DBNavBookQ", 0, false},
      {Join, "Join", "Join\\", "j_", false, "Work\\Bd_Join.txt", 16, Join, false, "j",
       "T_Join", "Q_Join", "DatJoin", "DBNavJoin", 0, false},
      {Ed, "Ed", "Ed\\", "e_", false, "Work\\Bd_Ed.txt", 12, Ed, false, "e",
       "T_Ed", "Q_Ed", "DatEd", "DBNavEd", F(5) | F(11), true},
      {Em, "Em", "Em\\", "z_", false, "Work\\Bd_Em.txt", 12, Em, false, "z",
       "T_Em", "Q_Em", "DatEm", "DBNavEm", F(5) | F(11), true},
      {Hour, "Hour", "Hour\\", "h_", false, "Work\\Bd_Hour.txt", 25, Hour, true, "h",
       "T_nHour", "Q_nHour", "nDatHour", "nDBNavHour", F(5) | F(18), true},
      {Day, "Day", "Day\\", "d_", false, "Work\\Bd_Day.txt", 27, Day, true, "d",
       "T_nDay", "Q_nDay", "nDatDay", "nDBNavDay", F(5) | F(20), true},
      {Mon, "Mon", "Mon\\", "m_", false, "Work\\Bd_Mon.txt", 27, Mon, true, "m",
       "T_nMon", "Q_nMon", "nDatMon", "nDBNavMon", F(5) | F(20), true},
      {Chang, "Chang", "Chang\\", "c_", false, "Work\\Bd_Chang.txt", 15, Chang, true, "c",
       "T_nChang", "Q_nChang", "nDatChang", "nDBNavChang", F(5) | F(14), true},
      {nAlarmD, "nAlarmD", "nAlarmD\\", "ad_", false, "Work\\Bd_nAlarm.txt", 24, nAlarmD, true, "an",
       "T_nAlarmD", "Q_nAlarmD", "nDatAlarmD", "nDBNavAlarmD", F(5) | F(11) | F(13) | F(20), true},
      {nAlarmH, "nAlarmH", "nAlarmH\\", "ah_", false, "Work\\Bd_nAlarm.txt", 24, nAlarmD, true, "an",
       "T_nAlarmH", "Q_nAlarmH", "nDatAlarmH", "nDBNavAlarmH", F(5) | F(11) | F(13) | F(20), true},
      {Oper, "Oper", "Oper\\", "o_", false, "Work\\Bd_Oper.txt", 18, Oper, true, "o",
       "T_nOper", "Q_nOper", "nDatOper", "nDBNavOper", F(5) | F(14), true},
      {Spec, "Spec", "Spec\\", "s_", false, "Work\\Bd_Spec.txt", 12, Spec, true, "s",
       "T_nSpec", "Q_nSpec", "nDatSpec", "nDBNavSpec", F(5) | F(11), true},
      {Meas, "Meas", "Meas\\", "i_", false, "Work\\Bd_Meas.txt", 15, Meas, true, "i",
       "T_nMeas", "Q_nMeas", "nDatMeas", "nDBNavMeas", F(5), false},
  };
  return kinds;
}

// The match is exact: 0 or a combined mask such as 0x6 (nHour and nDay) finds no row, so callers
// have to test for nullptr.
const KindInfo* FindKind(quint32 bit) {
  for (const KindInfo& k : Kinds())
    if (k.bit == bit) return &k;
  return nullptr;
}

// The registry and the gas table drop out by their fixed file, the read-book and the journal by
// their bit. An unknown bit gives false.
bool IsArchiveKind(quint32 bit) {
  const KindInfo* k = FindKind(bit);
  return k && !k->fixedFile && bit != kind::BookQ && bit != kind::Join;
}

// nHour with "A123456" gives "nh_A123456.db". A fixed name already has its extension, and the
// identifier is ignored for it.
QString TableFileName(const KindInfo& k, const QString& ident) {
  const QString file = QString::fromLatin1(k.file);
  return k.fixedFile ? file : file + ident + QStringLiteral(".db");
}

QString TableRelPath(const KindInfo& k, const QString& ident) {
  QString folder = QString::fromLatin1(k.folder);
  // Day stamp "240131" lands in folder Join\j_2401 as j_240131.db; the first four characters
  // select the month.
  if (k.bit == kind::Join) folder += QStringLiteral("j_") + ident.left(4) + u'\\';
  return folder + TableFileName(k, ident);
}

bool IsPathIdent(const QString& ident) {
  if (ident == QLatin1String("0")) return true;
  // What precedes the six digits: 0 for "123456", 1 for "A123456", 2 for "NA123456". The size is
  // signed, so a shorter text goes negative and is refused.
  const qsizetype letters = ident.size() - 6;
  if (letters < 0 || letters > 2) return false;
  // Plain Latin ranges, so letters of other alphabets are refused. With the digit check below, no
  // dot, colon or path separator gets through.
  const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
  if (letters == 2 && ident[0] != u'N') return false;
  // The letter next to the digits. A lone "N" passes here too, while of two letters the first must
  // be a capital "N".
  if (letters > 0 && !letter(ident[letters - 1])) return false;
  for (qsizetype i = letters; i < ident.size(); ++i)
    if (ident[i] < u'0' || ident[i] > u'9') return false;
  return true;
}

}  // namespace database
