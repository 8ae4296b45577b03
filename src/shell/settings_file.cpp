#include "settings_file.h"

#include <QFileInfo>
#include <array>

#include "app_context.h"
#include "hooks.h"
#include "number_text.h"
#include "settings_record.h"
#include "settings_reset.h"
#include "str_routines.h"
#include "text_lines.h"

namespace shell {
namespace {

using R = SettingsRecord;

const QString kSettingsFile = QStringLiteral("Work\\FileInRS.000");
const QString kTuningFile = QStringLiteral("Work\\Tuning.000");

// How a line of the settings file maps to its control.
enum class Kind {
  Tag,       // the version tag
  Text,      // the control's text as it is
  Lpt,       // the checked parallel-port radio button as "LPT1".."LPT3", "LPT?"
  ReadBoxes, // 13 characters "0"/"1" for the stored read-all boxes
  Number,    // the spin edit's whole-number value
  Check,     // "1"/"0"
  BareText,  // the text, blanks removed when read
  PermitBD,  // written, never applied
  SynchBD,   // "1" checks only in edition 2
  DirSynch,  // the caption of StaticText_DirSynch; DirSynch follows it
};

struct Line {
  Kind kind;
  R::Id control;
};

constexpr std::array<Line, 32> kLines = {{
    {Kind::Tag, R::InRS232},
    {Kind::Text, R::ComboBox_nRS232},
    {Kind::Text, R::ComboBox_RS_USB},
    {Kind::Lpt, R::RadioButton7},
    {Kind::Text, R::ComboBox1},
    {Kind::Text, R::SpinEdit4},
    {Kind::Text, R::SpinEdit1},
    {Kind::ReadBoxes, R::CheckBox1},
    {Kind::Number, R::SpinEdit6},
    {Kind::Check, R::CheckBox_ModemYes},
    {Kind::Text, R::Edit_Break},
    {Kind::Text, R::Edit_InitMod},
    {Kind::BareText, R::Edit_AdrLPT},
    {Kind::Check, R::CheckBox_EraseCOM},
    {Kind::Check, R::CheckBox_ErUSB},
    {Kind::Check, R::CheckBox_EraseLPT},
    {Kind::PermitBD, R::CheckBox_PermitBD},
    {Kind::SynchBD, R::CheckBox_SynchBD},
    {Kind::DirSynch, R::StaticText_DirSynch},
    {Kind::Text, R::pRSV_nRS},
    {Kind::Text, R::pRSV_Speed},
    {Kind::Text, R::pRSV_Tout},
    {Kind::Text, R::pRSV_Repeat},
    {Kind::Text, R::pDrnV_nRS},
    {Kind::Check, R::chTavoRS},
    {Kind::Check, R::chTavoDRN},
    {Kind::Check, R::cbModem_MB},
    {Kind::Check, R::chSpRS_On},
    {Kind::Text, R::eTM_WaitWr},
    {Kind::Check, R::chInitPort},
    {Kind::Text, R::eTM_WaitWrNewP},
    {Kind::Check, R::chStopMod},
}};

const std::array<QString, 4> kLptNames = {"LPT1", "LPT2", "LPT3", "LPT?"};

// Applies one line, its runs of blanks collapsed, to the record.
void ApplyLine(AppContext& ctx, R& rec, const Line& line, const QString& text) {
  switch (line.kind) {
    case Kind::Tag:
    case Kind::PermitBD:
      break;
    case Kind::Text:
      rec.SetText(line.control, text);
      break;
    case Kind::Lpt:
      for (int i = 0; i < int(kLptNames.size()); ++i)
        if (text == kLptNames[i]) rec.CheckLptRadio(i);
      break;
    case Kind::ReadBoxes: {
      // One character per box; a box past the end of the line is unchecked.
      qsizetype pos = 0;
      for (R::Id box : R::StoredReadBoxes()) {
        if (pos < text.size()) {
          rec.SetChecked(box, text[pos] == QLatin1Char('1'));
          ++pos;
        } else {
          rec.SetChecked(box, false);
        }
      }
      break;
    }
    case Kind::Number: {
      // A line that holds no whole number keeps the value.
      bool whole = false;
      const qint64 v = RemoveSpaces(text).toLongLong(&whole);
      if (whole) rec.SetText(line.control, QString::number(v));
      break;
    }
    case Kind::Check:
      rec.SetChecked(line.control, RemoveSpaces(text) == QLatin1String("1"));
      if (line.control == R::chSpRS_On) Call(ctx.Part<Hooks>().FillSpeedListNewP);
      break;
    case Kind::BareText:
      rec.SetText(line.control, RemoveSpaces(text));
      break;
    case Kind::SynchBD:
      if (RemoveSpaces(text) != QLatin1String("1"))
        rec.SetChecked(line.control, false);
      else if (ctx.shell.ProgEdition == 2)
        rec.SetChecked(line.control, true);
      break;
    case Kind::DirSynch:
      rec.SetCaption(line.control, text);
      ctx.shell.DirSynch = text + QLatin1Char('\\');
      break;
  }
}

QString LineText(const R& rec, const Line& line) {
  switch (line.kind) {
    case Kind::Tag:
      return kSettingsTag;
    case Kind::Text:
    case Kind::BareText:
      return rec.Text(line.control);
    case Kind::Lpt:
      return kLptNames[std::size_t(rec.LptRadioIndex())];
    case Kind::ReadBoxes: {
      QString bits;
      for (R::Id box : R::StoredReadBoxes()) bits += BoolChar(rec.Checked(box));
      return bits;
    }
    case Kind::Number:
      return QString::number(rec.SpinValue(line.control));
    case Kind::Check:
    case Kind::PermitBD:
    case Kind::SynchBD:
      return BoolChar(rec.Checked(line.control));
    case Kind::DirSynch:
      return rec.Caption(line.control);
  }
  return QString();
}

}  // namespace

QString BoolChar(bool b) { return QString(BoolToChar(b)); }

bool ReadSettings(AppContext& ctx) {
  Hooks& hooks = ctx.Part<Hooks>();
  R& rec = ctx.Part<R>();
  Call(hooks.FillSpeedListNewP);
  const QString path = ctx.Path(kSettingsFile);
  if (!QFileInfo::exists(path)) {
    Call(hooks.ArrangeInRS232);
    QFile::remove(ctx.Path(kTuningFile));
    return true;
  }
  const auto lines = ReadTextLines(path);
  if (!lines) {
    Call(hooks.ArrangeInRS232);
    return true;
  }
  for (qsizetype no = 0; no < lines->size() && no < qsizetype(kLines.size()); ++no) {
    const QString text = CollapseSpaces(lines->at(no));
    if (no == 0 && text != kSettingsTag) {
      ResetForWrongTag(ctx, text);
      return false;
    }
    ApplyLine(ctx, rec, kLines[std::size_t(no)], text);
  }
  Call(hooks.ArrangeInRS232);
  return true;
}

bool WriteSettings(AppContext& ctx, bool closeAfter) {
  const R& rec = ctx.Part<R>();
  QStringList lines;
  for (const Line& line : kLines) lines << LineText(rec, line);
  const bool written = WriteTextLines(ctx.Path(kSettingsFile), lines);
  if (closeAfter) Call(ctx.Part<Hooks>().CloseInRS232);
  return written;
}

}  // namespace shell
