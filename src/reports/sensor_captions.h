#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// Type names of the telemetry sensors in the interface language; empty for a type that has
// none.
QString AnaSensTypeName(int type, int lang);
QString DiscrSensTypeName(int type, int lang);
// The caption of an alarm channel: what the sensor owning it reports and the sensor's name.
// Present analog sensors own channels 1 and 2, 3 and 4, ... in order; present discrete sensors
// own 19 and 20, 21 and 22, ...; "тип датчика не определен" for a channel of no sensor.
QString DiscrSensCaption(shell::AppContext& ctx, int channel);

}  // namespace reports
