#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Frames and answers of the serial memory key DRN-1-16: command byte, argument, count,
// data, and a check byte that is the NOT of the 8-bit sum of the other bytes.
namespace archives {

// Command steps (the done flag each answer sets).
enum DrnStepNo : quint8 {
  kDrnVersion = 0, kDrnProgress = 1, kDrnStates = 2, kDrnBlock = 4, kDrnTest = 7, kDrnErase = 8,
  kDrnBlockTaken = 9,
};

inline constexpr int kDrnBlockAnswer = 266;
inline constexpr int kDrnBlocksPerZone = 512;
inline constexpr int kDrnTries = 5;

QByteArray DrnVersionCmd();
QByteArray DrnStatesCmd(bool eightZones);
QByteArray DrnProgressCmd();
QByteArray BuildDrnBlockCmd(int zone, int block);
QByteArray DrnTestCmd();
QByteArray DrnEraseCmd();
// The frame with its check byte appended.
QByteArray WithDrnCheck(const QByteArray& frame);
// Expected answer length: 3 for a write command (bit 7 of the first byte), else the count
// byte + 2, or 266 for count 0.
int DrnAnswerLen(const QByteArray& frame);

// The payload (bytes 1 .. n-2) of a valid answer of n bytes; false when the first n bytes
// are short, an error answer (0xEE) or carry a wrong check byte.
bool CheckDrnAnswerBytes(const QByteArray& rx, int n, QByteArray* payload);
// A block answer's 264-byte payload: the inverted bytes 0-259 as 130 little-endian words
// add up (32 bits) to the inverted bytes 260-263 read as a little-endian number.
bool DrnBlockSumOk(const QByteArray& payload);

// Error check boxes (index of SetDrnErrBox) for what arrived after the tries ran out.
QList<int> DiagnoseDrnAnswer(const QByteArray& rx, int n);
QString DrnErrBoxCaption(int index);

// Zone text by state AND 7; empty for states 2 and 4.
QString DrnZoneStateText(quint8 state);
// "№<zone hex>-<byte hex> | " for each state byte.
QString DrnStateBytesText(const QByteArray& states, int firstZone);

}  // namespace archives
