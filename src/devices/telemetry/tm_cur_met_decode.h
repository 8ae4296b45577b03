#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devices {

// The first little-endian 32-bit value of a volume block's data, in decimal, into the
// block's edit (leVh_1, leVh_2, leVd_1, leVd_2, leVsum_1, leVsum_2 for blocks 1..6).
void ShowVolumeBlock(shell::AppContext& ctx, int block, const QByteArray& data);
// The 144 bytes of the current measurements: slots 0..8 into the sensor rows, the supply
// values and the two state registers into the parameter rows; the registers are kept.
void ShowCurMet(shell::AppContext& ctx, const QByteArray& data);

}  // namespace devices
