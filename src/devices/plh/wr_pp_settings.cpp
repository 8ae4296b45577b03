#include "wr_pp_settings.h"

#include "devices/telemetry/file_failure.h"
#include "params/correct_record.h"
#include "plh_state.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;

constexpr int kFileLines = 18, kHandLines = 9;
constexpr int kPasswordLine = 6;

QString SettingsPath(shell::AppContext& ctx, bool handMode) {
  return ctx.Path(handMode ? QStringLiteral("Work\\PPh_PLH.000") : QStringLiteral("Work\\PP_PLH.000"));
}

// The control of each line whose text is kept as it stands (ControlCount where the line
// is read or written otherwise).
constexpr R::Id kPlainLines[kFileLines + 1] = {
    R::ControlCount, R::ControlCount, R::leFlPhysical, R::leFlCommunal, R::leFlMeter, R::leDel_CSV,
    R::ControlCount, R::ControlCount, R::meContTm, R::cbWinterSum, R::cbTypeMeter, R::cbTypeOutM,
    R::cbKimp,      R::leQmax,       R::leQmin,    R::leQtrn,     R::leQtrs,     R::leMeter, R::cbTypeR};

}  // namespace

// Without a readable file there are no lines, and the record keeps the values it had; a short file
// sets only the controls it reaches.
void ReadWrPpSettings(shell::AppContext& ctx, WrPpRecord& rec, bool handMode) {
  const auto text = shell::ReadText(SettingsPath(ctx, handMode));
  const QList<QStringView> lines = text ? shell::TextLines(*text) : QList<QStringView>();
  const int count = int(std::min<qsizetype>(lines.size(), handMode ? kHandLines : kFileLines));
  for (int n = 1; n <= count; ++n) {
    const QStringView line = lines[n - 1];
    switch (n) {
      case 1:
        rec.SetChecked(R::rb_Communal, shell::IsOneAmongBlanks(line));
        // Anything but a one selects the individuals, so exactly one choice is ticked.
        rec.SetChecked(R::rb_Physical, !shell::IsOneAmongBlanks(line));
        break;
      case kPasswordLine:
        if (!line.isEmpty()) rec.SetText(R::leSetPass_Adm, line.toString());
        break;
      case 7:
        rec.SetChecked(R::chSetTM_IBM, shell::IsOneAmongBlanks(line));
        break;
      // Both lines are skipped because their controls are filled from the parameters window below.
      case 9:
      case 10:
        break;
      default:
        rec.SetText(kPlainLines[n], line.toString());
    }
  }
  auto& cor = ctx.Part<params::CorrectRecord>();
  rec.SetText(R::cbWinterSum, cor.Text(QStringLiteral("ComboBox3")));
  rec.SetText(R::cbTypeMeter, cor.Text(QStringLiteral("ComboBox2")));
  ctx.Part<PlhState>().MeterTypePLH = rec.Text(R::cbTypeMeter);
}

bool WriteWrPpSettings(shell::AppContext& ctx, WrPpRecord& rec, bool handMode) {
  QStringList lines;
  const int count = handMode ? kHandLines : kFileLines;
  for (int n = 1; n <= count; ++n) {
    switch (n) {
      case 1: lines << (rec.Checked(R::rb_Communal) ? QStringLiteral("1") : QStringLiteral("0")); break;
      case kPasswordLine: lines << QString(); break;
      case 7: lines << (rec.Checked(R::chSetTM_IBM) ? QStringLiteral("1") : QStringLiteral("0")); break;
      default: lines << rec.Text(kPlainLines[n]);
    }
  }
  return WriteOrSay(ctx, SettingsPath(ctx, handMode), lines);
}

}  // namespace devices
