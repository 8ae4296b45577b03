#include "settings_file.h"

#include <QFileInfo>
#include <array>

#include "app_context.h"
#include "hooks.h"
#include "number_text.h"
#include "port_texts.h"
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

// What a value must be where the reading has no rule for a bad one; a value that is not
// takes the control's design-time default, and the person is told.
enum class Valid {
  Any,
  ComName,    // "COM1" .. "COM99"
  Speed,      // one of the eight standard rates
  HighSpeed,  // a standard rate or one of the three high rates
  Whole,      // a whole number, blanks removed
  Range,      // a whole number from min to max, blanks removed
};

struct Line {
  Kind kind;
  R::Id control;
  Valid valid = Valid::Any;
  int min = 0, max = 0;
};

constexpr std::array<Line, 32> kLines = {{
    {Kind::Tag, R::InRS232},
    {Kind::Text, R::ComboBox_nRS232, Valid::ComName},
    {Kind::Text, R::ComboBox_RS_USB, Valid::ComName},
    {Kind::Lpt, R::RadioButton7},
    {Kind::Text, R::ComboBox1, Valid::Speed},
    {Kind::Text, R::SpinEdit4, Valid::Range, 1, 10000},  // 0 ms would time every request out at once
    {Kind::Text, R::SpinEdit1, Valid::Range, 1, 250},
    {Kind::ReadBoxes, R::CheckBox1},
    {Kind::Number, R::SpinEdit6, Valid::Whole},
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
    {Kind::Text, R::pRSV_nRS, Valid::ComName},
    {Kind::Text, R::pRSV_Speed, Valid::HighSpeed},
    {Kind::Text, R::pRSV_Tout, Valid::Range, 1, 10000},
    {Kind::Text, R::pRSV_Repeat, Valid::Range, 1, 250},
    {Kind::Text, R::pDrnV_nRS, Valid::ComName},
    {Kind::Check, R::chTavoRS},
    {Kind::Check, R::chTavoDRN},
    {Kind::Check, R::cbModem_MB},
    {Kind::Check, R::chSpRS_On},
    {Kind::Text, R::eTM_WaitWr, Valid::Range, 0, 1000},
    {Kind::Check, R::chInitPort},
    {Kind::Text, R::eTM_WaitWrNewP, Valid::Range, 0, 1000},
    {Kind::Check, R::chStopMod},
}};

// The text a line stores when its value can be used (numbers and speeds without their
// blanks); null when it cannot.
QString UsableValue(const Line& line, const QString& text) {
  if (line.valid == Valid::Any) return text;
  if (line.valid == Valid::ComName) return ComNumber(text) >= 1 && ComNumber(text) <= 99 ? text : QString();
  const QString bare = RemoveSpaces(text);
  bool whole = false;
  const qint64 v = bare.toLongLong(&whole);
  switch (line.valid) {
    case Valid::Any:
    case Valid::ComName:
      break;
    case Valid::Speed:
      return StandardSpeedTexts().contains(bare) ? bare : QString();
    case Valid::HighSpeed:
      return StandardSpeedTexts().contains(bare) || HighSpeedTexts().contains(bare) ? bare : QString();
    case Valid::Whole:
      return whole ? QString::number(v) : QString();
    case Valid::Range:
      return whole && v >= line.min && v <= line.max ? QString::number(v) : QString();
  }
  return QString();
}

// The design-time text of the control of each line, which replaces a value that cannot be
// used: the same for every reading, so taken from one record made at the first need.
const QString& DesignText(std::size_t no) {
  static const std::array<QString, kLines.size()> texts = [] {
    const R design;
    std::array<QString, kLines.size()> out;
    for (std::size_t k = 0; k < kLines.size(); ++k) out[k] = design.Text(kLines[k].control);
    return out;
  }();
  return texts[no];
}

// The last message about replaced values: the same damage is told once per program run.
struct ReplacedTold {
  QString text;
};

QString ReplacedText(int lang, const QStringList& lines) {
  const QString head = lang == 1   ? QStringLiteral("У файлі %1 значення, які не можна використати, замінено типовими:")
                       : lang == 3 ? QStringLiteral("In the file %1 values that cannot be used were replaced by their defaults:")
                                   : QStringLiteral("В файле %1 значения, которые нельзя использовать, заменены значениями по умолчанию:");
  return head.arg(kSettingsFile) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

QString ReplacedLine(int lang, qsizetype no, const QString& bad, const QString& value) {
  const QString line = lang == 1 ? QStringLiteral("рядок") : lang == 3 ? QStringLiteral("line") : QStringLiteral("строка");
  return QStringLiteral("%1 %2: \"%3\" -> %4").arg(line).arg(no + 1).arg(bad, value);
}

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
    case Kind::Number:
      rec.SetText(line.control, text);
      break;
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
  QStringList replaced;
  for (qsizetype no = 0; no < lines->size() && no < qsizetype(kLines.size()); ++no) {
    const Line& line = kLines[std::size_t(no)];
    const QString text = CollapseSpaces(lines->at(no));
    if (no == 0 && text != kSettingsTag) {
      ResetForWrongTag(ctx, text);
      return false;
    }
    QString value = UsableValue(line, text);
    if (value.isNull()) {
      value = DesignText(std::size_t(no));
      replaced << ReplacedLine(ctx.shell.LangUI, no, text, value);
    }
    ApplyLine(ctx, rec, line, value);
  }
  Call(hooks.ArrangeInRS232);
  if (!replaced.isEmpty()) {
    const QString text = ReplacedText(ctx.shell.LangUI, replaced);
    QString& told = ctx.Part<ReplacedTold>().text;
    if (text != told) ctx.ui().Message(text, UiPort::Icon::Warning);
    told = text;
  }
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
