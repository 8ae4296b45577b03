#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {
class AppContext;
}

// The corrector's identification, parameters and coefficient table from the top of a
// parallel key's image (chip 3).
namespace archives {

inline constexpr int kKeyCoefBlock = 31744;
inline constexpr int kKeyIdentBlock = 32000;
inline constexpr int kKeyParBlock2 = 32256;
inline constexpr int kKeyParBlock3 = 32512;

// Characters 12..15 of the identification text (counted from 1).
QString VersFromIdent(const QString& ident);
// Clears the model flags; true when the code is recognised, else KeyDataBad 1.
bool CheckVersString(shell::AppContext& ctx, const QString& code);
// 16-bit sum of the bytes.
quint16 KeySum16(QByteArrayView bytes, quint16 start = 0);
// The check word: the last two bytes, low byte first.
quint16 KeyCheckWord(QByteArrayView block);

// The coefficient table's 28 fields into CoefTabK300 13..40 (model 1.02) or CoefTabJLR
// 1..28 (JLR models).
void StoreCoefTables(shell::AppContext& ctx, QByteArrayView coef);

// Current layout; true when the parameters were taken and shown. The coefficient table of
// the models that have one is checked before any parameter is decoded.
bool RdKeyPar(shell::AppContext& ctx);
// Older layout.
bool RdKeyParOld(shell::AppContext& ctx);

}  // namespace archives
