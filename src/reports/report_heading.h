#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The frame of a single-corrector report, written to RepDay line by line.
// The title line that every sheet repeats.
void PrRepTitleLine(shell::AppContext& ctx);
// Warnings, enterprise, contracted load, report kind and period, identification, gas meter.
void PrCorRepHead(shell::AppContext& ctx);
void PrCorIdentBlock(shell::AppContext& ctx);
// The information heading of the telemetry editions; with `closing` the closing layout follows.
void PrDevHead(shell::AppContext& ctx, bool closing);
void PrDevInfoHead(shell::AppContext& ctx);

}  // namespace reports
