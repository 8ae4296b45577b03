#pragma once
#include <QDateTime>
#include <QString>

#include "state.h"

namespace shell {

// A program date-time: the wall-clock value without a zone (see State).
QDateTime ProgDateTime(QDate date, QTime time = QTime(0, 0));
// The date-time 0 of the program's date arithmetic: 30.12.1899 00:00.
QDateTime ZeroDateTime();

// Sets DateSep and TimeSep from the program's notation, then DayEndTime (23:59),
// OneHourTime (01:00) and EpochDate (01.01.2000).
void InitDateHelpers(State& s);
// Takes TimeSep again; when it is ":" sets DayEndTime and OneHourTime and answers true.
bool CheckTimeSepColon(State& s);

// The one date-text parser: digits fill the day, month and year groups (2, 2 and 4 digits
// kept), every non-digit moves to the next group; a year of 100 or less gets "20" in front
// (cut to four characters). Valid for calendar dates from 01.01.2000 to 24.11.2031: gives
// "dd.MM.yyyy" with DateSep and sets DateValid; otherwise the empty text and DateValid 0.
// DateDay, DateMonth and DateYear keep the groups as typed.
QString ParseDateText(State& s, const QString& text);
// ParseDateText(s, DateToText(s, date)) without the text between: the same result and fields.
QString ParseDate(State& s, QDate date);
// Valid date: LastDate := it; true.
bool CheckDateText(State& s, const QString& date);
// Valid date and time ("H:mm" or "H:mm:ss"): LastDateTime := them; true.
bool CheckDateTimeText(State& s, const QString& date, const QString& time);
bool SameDateText(State& s, const QString& a, const QString& b);
// Both valid with the same month group + DateSep + year, the groups as typed.
bool SameMonthText(State& s, const QString& a, const QString& b);

// Plain conversions in the program's notation (dd.MM.yyyy, HH:mm[:ss] with DateSep and
// TimeSep); invalid results for texts that are none. Two-digit years are 20xx.
QDate TextToDate(const State& s, const QString& text);
QTime TextToTime(const State& s, const QString& text);
QString DateToText(const State& s, QDate date);
QString TwoDigits(int v);
// Appends v from 0 to 99 as two digits.
void AppendTwoDigits(QString& text, int v);

}  // namespace shell
