#pragma once
#include <QList>
#include <QString>

namespace database {

// The table-kind mask: one bit per table kind. The older kinds' routines carry an "n" where
// the newer kinds' carry none (OpenTab_nHour opens nh_, OpenTab_Hour opens h_).
namespace kind {
inline constexpr quint32 Mesk = 0x1;
inline constexpr quint32 nHour = 0x2;
inline constexpr quint32 nDay = 0x4;
inline constexpr quint32 nMon = 0x8;
inline constexpr quint32 nChang = 0x10;
inline constexpr quint32 Alarm = 0x20;
inline constexpr quint32 nOper = 0x40;
inline constexpr quint32 nSpec = 0x80;
inline constexpr quint32 nMeas = 0x100;
inline constexpr quint32 Gas = 0x200;
inline constexpr quint32 BookQ = 0x400;
inline constexpr quint32 Join = 0x800;
inline constexpr quint32 Ed = 0x1000;
inline constexpr quint32 Em = 0x2000;
inline constexpr quint32 Hour = 0x4000;
inline constexpr quint32 Day = 0x8000;
inline constexpr quint32 Mon = 0x10000;
inline constexpr quint32 Chang = 0x20000;
inline constexpr quint32 nAlarmD = 0x40000;
inline constexpr quint32 nAlarmH = 0x80000;
inline constexpr quint32 Oper = 0x100000;
inline constexpr quint32 Spec = 0x200000;
inline constexpr quint32 Meas = 0x400000;
}  // namespace kind

// What the program knows of one table kind.
struct KindInfo {
  quint32 bit;
  const char* name;        // the table inside the file and the word of the kind's routines
  const char* folder;      // below DirProg, with its trailing "\"
  const char* file;        // file-name prefix before the identifier, or the whole fixed name
  bool fixedFile;          // the registry and the gas table: one file, no identifier
  const char* structFile;  // structure file below DirProg
  quint8 limit;            // fields of the kind, the line limit of its structure file
  quint32 defsBit;         // whose field list it uses: its own, the daily alarms' for 0x80000
  bool newer;              // a table of the newer corrector type
  const char* letter;      // before the field names proper: hIdentif, anIdentif, ...
  const char* table;       // component names of the holder
  const char* query;
  const char* source;
  const char* navigator;
  quint64 nowFields;       // placeholder row: bit n set = field n gets the current date-time
  bool dateTimeTexts;      // placeholder row: field 7 today's date text, field 8 the time text
};

// Every kind, in the order of the mask bits.
const QList<KindInfo>& Kinds();
// The kind of a single bit; nullptr for anything else.
const KindInfo* FindKind(quint32 bit);
// The per-corrector archive kinds of both corrector types (nh_ ... z_, h_ ... i_).
bool IsArchiveKind(quint32 bit);

// The file name of a kind's table for an identifier (TabFileBD) and its name relative to
// DirProg; the journal's identifier is its day stamp YYMMDD in the month folder j_YYMM.
QString TableFileName(const KindInfo& k, const QString& ident);
QString TableRelPath(const KindInfo& k, const QString& ident);

// An identifier that may become part of a file name: "0", or an optional "N", an optional
// type letter and six digits.
bool IsPathIdent(const QString& ident);

}  // namespace database
