#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace database {

// A stored heat value in the corrector's current heat unit (Гкал or ГДж, captions in the
// interface language): unchanged in that unit, converted from the other, unchanged for any
// other caption.
float ConvHeatToCurUnit(shell::AppContext& ctx, const QString& unitCaption, float value);
// A stored pressure in the pressure unit in use (МПа or кгс/см2): unchanged in that unit,
// converted otherwise.
float ConvPressToCurUnit(shell::AppContext& ctx, const QString& unitCaption, float value);

// The curve names of the chart window: 6 volume curves, and 14 curves of the archives.
const QStringList& GrafCurveNames6();
const QStringList& GrafCurveNames14();

}  // namespace database
