#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The coefficient tables under the programmable parameters: the Z-300 meter's eight
// constants and its fourteen (Ref, Kq) pairs; the JLR complex's fourteen (Qw, Kq) pairs.
void PrintCoefK300(shell::AppContext& ctx);
void PrintCoefJLR(shell::AppContext& ctx);

}  // namespace reports
