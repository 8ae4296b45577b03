#pragma once
#include <QString>

namespace shell {
class AppContext;
}

// The model and firmware profile: the version letter and code of a corrector set the
// model flags, the model name, the service-archive size and the controls TCorrect shows.
namespace params {

// Version thresholds as VersCodeNum gives them.
constexpr qint64 kVers44s = 0x343473;
constexpr qint64 kVers46a = 0x343661;
constexpr qint64 kVers47a = 0x343761;
constexpr qint64 kVers47b = 0x343762;

bool DecodeVersionString(shell::AppContext& ctx, const QString& text);
void ClearVersionFlags(shell::AppContext& ctx);
void SetModelName(shell::AppContext& ctx);
QString DeviceTypeCode(shell::AppContext& ctx);
bool Par99Ge4001(shell::AppContext& ctx);
// The value as decimal text, negated for older firmware (identification line < 2264).
QString SignedCorValue(shell::AppContext& ctx, qint32 value);
bool HasCorNumber(shell::AppContext& ctx);

// Each character code as two upper-case hex digits, read as one hex number; stored in VersCode.
qint64 VersCodeNum(shell::AppContext& ctx, const QString& three);
void SetVersProfile(shell::AppContext& ctx, qint32 v);
void SetProf101(shell::AppContext& ctx);
void SetProf101Old(shell::AppContext& ctx, int mode);
void SetProf102(shell::AppContext& ctx);
void SetProf201(shell::AppContext& ctx, int mode);
void SetProfJLR(shell::AppContext& ctx);
void ShowHeatCtrls(shell::AppContext& ctx, bool show);
void ShowMassCtrls(shell::AppContext& ctx, bool show);

}  // namespace params
