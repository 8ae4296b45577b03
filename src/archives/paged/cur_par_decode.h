#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The current-parameter page (page 4) of the paged-memory line.
// Text: the buffer the parameters are decoded into, kept from page to page.
struct CurParState {
  quint32 CurParLow64 = 0;  // low half of a 64-bit total, kept for the high half that follows
  QByteArray Text;
};

// Text of parameter n (0..126) of the page; 64-bit totals also fill ParamTable slots 97,
// 102 and 104.
QString DecodeCurParNewC(shell::AppContext& ctx, int n, const QByteArray& page);
// The same text as bytes (ASCII) in out, whose buffer serves again when it is its own.
void DecodeCurParIntoNewC(shell::AppContext& ctx, int n, const QByteArray& page, QByteArray& out);
// Parameter n of the page as a number, as its text reads (0 for a text that is none), with
// what its decoding leaves (the low half of a total, a total's slot); the text not made where
// the number needs none.
double CurParValueNewC(shell::AppContext& ctx, int n, const QByteArray& page);
// Parameter n of the page as a whole number, as its text reads (0 for a text that is none);
// the counters taken without their text.
qint64 CurParCountNewC(shell::AppContext& ctx, int n, const QByteArray& page);
// ArcPointers 1..8 and ArcLastTime from RawPageNewC.
void RdArcPointersNewC(shell::AppContext& ctx);
void DecodeSpecParsNewC(shell::AppContext& ctx);
void ShowIdentParsNewC(shell::AppContext& ctx);
void ShowDateTimeNewC(shell::AppContext& ctx);
void ShowCurValsNewC(shell::AppContext& ctx);
// The five in the order the callers run them.
void ShowCurParPage(shell::AppContext& ctx);

}  // namespace archives
