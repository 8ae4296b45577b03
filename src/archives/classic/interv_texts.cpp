/*
 * Turns the code part of an interventions record into a parameter name and two value texts. The
 * first byte is the parameter number, the high nibble of the second is the value kind and its low
 * nibble the role; the old and the new value follow, four bytes each. The kind selects a method of
 * Texts, which usually writes a general format first and then replaces it for particular parameter
 * numbers. The order of the tests therefore decides the final text.
 */
#include "interv_texts.h"

#include "shell/byte_conv.h"
#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/device_stamps.h"
#include "shell/number_text.h"
#include "shell/state.h"
#include "shell/str_routines.h"
#include "shell/text_clean.h"

namespace archives {

namespace {

constexpr double kMPaDiv = 10.19716;
constexpr double kGJPerGcal = 4.1868;

QString F(int width, int places, double v) { return shell::FloatToTextTrim(quint8(width), quint8(places), v); }

// Short input is padded with zero bytes to 10, so the fixed positions read later exist. An empty
// string thus decodes as parameter 0 of kind 0, with both values 0.
QByteArray CodeBytes(const QString& hex) {
  QByteArray b = shell::HexToBin(hex);
  if (b.size() < 10) b.append(QByteArray(10 - b.size(), '\0'));
  return b;
}

// One of the two 4-byte values of a record.
struct Val {
  // Needs at least two bytes for b1 and b2; the padding in CodeBytes provides four.
  QByteArray bytes;
  quint8 b1() const { return quint8(bytes[0]); }
  quint8 b2() const { return quint8(bytes[1]); }
};

class Texts {
 public:
  Texts(shell::State& sh, const IntervEnv& env, const QString& hex) : sh_(sh), env_(env) {
    const QByteArray b = CodeBytes(hex);
    n_ = quint8(b[0]);
    // A second byte of 0x53 gives kind 5 here, while WhoRoleText takes role 3 from the same byte.
    kind_ = quint8(b[1]) >> 4;
    vals_[0].bytes = b.mid(2, 4);
    vals_[1].bytes = b.mid(6, 4);
  }

  // Kinds 8 to 15 have no decoder and leave all three texts empty.
  IntervResult Make() {
    switch (kind_) {
      case 0: SignedBytes(); break;
      case 1: Words(); break;
      case 2: Integers(); break;
      case 3: Singles(); break;
      case 4: DateTimes(); break;
      case 5: Switches(); break;
      case 6: Codes(); break;
      case 7: TextPieces(); break;
      default: break;
    }
    return r_;
  }

 private:
  // Applies one formatter to the old and the new value so that they look alike. A later call
  // overwrites both texts, and the special cases below rely on that.
  template <class Fn>
  void Each(Fn fn) {
    r_.IntervOldText = fn(vals_[0]);
    r_.IntervNewText = fn(vals_[1]);
  }
  // Without a lookup function in the environment the text is empty, not an error.
  QString List(IntervList list, quint8 b1, quint8 b2 = 0) const {
    return env_.valueText ? env_.valueText(list, b1, b2) : QString();
  }
  // Numbers above 184 lie beyond the name table and take entry 0.
  QString ParName(int n) const { return env_.parName ? env_.parName(n <= 184 ? n : 0) : QString(); }
  void Name(const char16_t* text) { r_.IntervParName = QString::fromUtf16(text); }

  void TextPieces() {
    // Four bytes hold only a fragment of a text, hence the dots after it.
    Each([](const Val& v) { return shell::DropCtrlChars(shell::FromCp1251(v.bytes)) + "..."; });
    switch (n_) {
      case 105: Name(u"Наименование_счетч."); break;
      case 113: Name(u"Организация"); break;
      case 121: Name(u"Имя_ветки"); break;
      case 129: Name(u"Для_заметок"); break;
      default: break;
    }
  }

  void SignedBytes() {
    // The byte is signed: 0xFF shows as -1, which matters for corrections that can go either way.
    Each([](const Val& v) { return QString::number(qint8(v.b1())); });
    switch (n_) {
      case 4: Name(u"время_индикации"); break;
      case 6: Name(u"контрактн.время"); break;
      case 7: Name(u"контрактн.сутки"); break;
      case 21: Name(u"коррекция_времени"); break;
      case 16:
        Name(u"время_усреднения");
        // The stored code counts steps of two seconds starting at 2, so code 3 shows as 8.
        Each([](const Val& v) { return QString::number(qint8(v.b1()) * 2 + 2) + "(сек)"; });
        break;
      case 26:
        Name(u"новая_батарея");
        Each([](const Val& v) { return QString::number(qint8(v.b1())) + "(A*час)"; });
        break;
      default: break;
    }
  }

  void Words() {
    // Other parameter numbers of this kind keep an empty name and empty values.
    if (n_ != 52) return;
    Name(u"Сигнал_изм.аварии");
    Each([](const Val& v) { return shell::IntToHexText(shell::Str2ToWord(v.bytes), 4); });
  }

  // A volume count over the pulse weight; empty when the weight is 0 or no number.
  QString PerPulse(quint32 count, bool mass) const {
    // Guards the division below: the weight is absent when it is 0 or not a number.
    if (!env_.pulseWeight) return {};
    // A count of 1234 at weight 10 gives 123.4. For a mass the result then passes through
    // volToMass, which works in single precision.
    const double v = count / *env_.pulseWeight;
    return F(9, sh_.VolDecimals, mass && env_.volToMass ? double(env_.volToMass(float(v))) : v);
  }

  void Integers() {
    r_.IntervParName = ParName(n_);
    Each([](const Val& v) { return QString::number(shell::Str4ToDWord(v.bytes)); });
    // Passwords: the digits written just above are replaced for both values, so the number never
    // reaches the result.
    if (n_ >= 137 && n_ < 145) {
      Name(u"Смена_пароля");
      Each([](const Val&) { return QStringLiteral("XXXX"); });
    } else if (n_ == 97 || n_ == 102) {
      Each([&](const Val& v) { return PerPulse(shell::Str4ToDWord(v.bytes), n_ == 102); });
    } else if (n_ == 104) {
      r_.IntervParName = ParName(104) + env_.esUnitCaption;
      Each([&](const Val& v) {
        // The count is in thousandths, so 2500 is 2.5, or 10.467 after conversion to GJ.
        return F(9, sh_.VolDecimals, shell::Str4ToDWord(v.bytes) / 1000.0 * (env_.energyGJ ? kGJPerGcal : 1.0));
      });
    }
  }

  QString PressureText(double v, int placesMPa, int placesKgf) const {
    // Values arrive in kgf/cm2 and are divided only for MPa: 10.19716 becomes 1. The callers pass
    // more places for MPa because its numbers are about ten times smaller.
    const QString t = env_.pressMPa ? F(2, placesMPa, v / kMPaDiv) : F(2, placesKgf, v);
    return t + " (" + env_.pressUnitText + ")";
  }

  // The tests run from general to particular and several may match one number, the last match
  // winning. Reordering them changes the output.
  void Singles() {
    const bool tOr201 = env_.modelT || env_.jlr201;
    r_.IntervParName = ParName(n_);
    if (tOr201 && n_ == 66) Name(u"Давл. избыточное");
    if (tOr201 && n_ == 67) Name(u"Давл. барометрич.");
    const auto value = [](const Val& v) { return double(shell::Str4ToSingle(v.bytes)); };
    if (n_ == 101) Each([&](const Val& v) { return F(3, 1, value(v)) + "%"; });
    if (n_ >= 42 && n_ < 97) {
      // Default for 42 to 96; the tests nested below replace it for single numbers.
      Each([&](const Val& v) { return shell::FloatToText95(value(v)); });
      if (n_ == 71) Each([&](const Val& v) { return F(9, 1, value(v)); });
      if (n_ == 42 && env_.thermal) {
        r_.IntervParName = ParName(42) + "(" + (env_.energyGJ ? "ГДж/м.куб" : "Гкал/м.куб") + ")";
        Each([&](const Val& v) { return F(9, 6, value(v) * (env_.energyGJ ? kGJPerGcal : 1.0)); });
      }
      if (n_ == 45 || n_ == 46 || n_ == 47 || n_ == 64 || n_ == 66 || n_ == 67)
        Each([&](const Val& v) { return PressureText(value(v), 4, 3); });
      if (n_ == 55) Each([&](const Val& v) { return PressureText(value(v), 6, 5); });
      // Undoes the pressure format set above: on other models 66 and 67 are not pressures and
      // return to the plain number.
      if ((n_ == 66 || n_ == 67) && !tOr201) Each([&](const Val& v) { return shell::FloatToText95(value(v)); });
    }
    if (env_.modelW && n_ >= 145 && n_ < 185) Each([&](const Val& v) { return F(5, 6, value(v)); });
    // Comes after the modelW test, so with both flags set numbers 157 to 184 take this format and
    // 145 to 156 keep six places.
    if (env_.jlr && n_ >= 157 && n_ < 185) Each([&](const Val& v) { return shell::FloatToText95(value(v)); });
    if (n_ >= 32 && n_ < 42) Each([&](const Val& v) { return QString::number(value(v), 'E', 6); });
    // Placed last to replace the default that 57 received from the 42 to 96 range.
    if (n_ == 57 && env_.jlr) Each([&](const Val& v) { return F(7, 2, value(v)); });
  }

  void DateTimes() {
    Name(u"Дата/Время");
    Each([&](const Val& v) {
      const QString packed = shell::MinBytesToDateTimePacked(sh_, v.bytes);
      // The packed text holds a 10-character date followed directly by the time, of which the
      // first five characters are kept.
      return packed.left(10) + "/" + packed.mid(10, 5);
    });
  }

  void Switches() {
    // Default for any switch: the value byte is read together with its own mask byte. Cases below
    // replace it where on and off would say too little.
    Each([&](const Val& v) { return List(IntervList::OnOff, v.b1(), v.b2()); });
    // The second byte of the new value tells which bits were changed; one parameter number covers
    // several switches.
    const quint8 mask = vals_[1].b2();
    const auto byList = [&](IntervList list) { Each([&](const Val& v) { return List(list, v.b1()); }); };
    switch (n_) {
      case 8: {
        int bit = 0;
        // The last matching bit wins if several are set: a mask of 0x06 is treated as 0x04.
        // Without a match the name stays empty and the on/off texts remain.
        for (int m : {0x01, 0x02, 0x04, 0x08, 0x10, 0x80})
          if (mask & m) bit = m;
        switch (bit) {
          case 0x01: Name(u"автоперевод_З/Л"); break;
          case 0x02:
            Name(u"единица_изм.");
            Each([](const Val& v) { return QString::fromUtf16(v.b1() & 0x02 ? u"МПа" : u"кгс/см2"); });
            break;
          case 0x04: Name(u"терминатор_RS232"); break;
          case 0x08: Name(u"Qmin_при_Q<Qmin"); break;
          case 0x10: Name(u"терминат_RS232-2"); break;
          case 0x80:
            Name(u"Тип_термопреобр.");
            // Masked with the value's own second byte, so the other switches stored in the same
            // byte don't affect the result.
            Each([](const Val& v) { return QStringLiteral("W100=%1").arg(v.b1() & v.b2() ? "1.385" : "1.391"); });
            break;
          default: break;
        }
        break;
      }
      case 10: Name(u"метод_расч.Kсжим"); byList(IntervList::ComprMethod); break;
      case 14: Name(u"тип_интерфейса"); byList(IntervList::InterfaceKind); break;
      case 25: {
        int bit = 0;
        // A mask with none of these bits keeps the on/off texts and gets no name.
        for (int m : {0x01, 0x02, 0x10})
          if (mask & m) bit = m;
        if (bit == 0x01) Name(u"запрет_с_кнопок");
        if (bit == 0x02) {
          Name(u"учет_газа");
          byList(IntervList::MassMode);
        }
        if (bit == 0x10) {
          Name(u"един.теплоты_сгорания");
          byList(IntervList::EnergyUnit);
        }
        break;
      }
      case 27: Name(u"язык_сообщений"); byList(IntervList::MsgLang); break;
      default: break;
    }
  }

  void Codes() {
    const auto byList = [&](IntervList list) { Each([&](const Val& v) { return List(list, v.b1()); }); };
    switch (n_) {
      case 9: Name(u"коэф._преобраз.(имп./м.куб.)"); byList(IntervList::PulseWeight); break;
      case 11: Name(u"запись_операт.архива"); byList(IntervList::ArcWrMode); break;
      case 12:
        Name(u"адрес_в_системе");
        // Stored from 0 but shown from 1: code 0 is address 1.
        Each([](const Val& v) { return QString::number(v.b1() + 1); });
        break;
      case 13: Name(u"скор.обмена_по_RS232"); byList(IntervList::Baud); break;
      case 15: Name(u"скор.обм_по_RS232-2"); byList(IntervList::Baud); break;
      case 19: Name(u"Выключение_датчиков"); byList(IntervList::SensorOff); break;
      case 20:
        // The meaning depends on the model. If both flags are set, the second block overwrites the
        // first; if neither is, everything stays empty.
        if (env_.modelW) {
          Name(u"Диам.условн.прохода");
          byList(IntervList::PipeDN);
        }
        if (env_.jlr) {
          Name(u"Типоразмер");
          byList(IntervList::MeterSize);
        }
        break;
      case 30: Name(u"Выход_счетчика"); byList(IntervList::PulseInput); break;
      case 31:
        Name(u"название_газа");
        // Codes above 5 are not looked up and show as empty.
        Each([&](const Val& v) { return v.b1() <= 5 ? List(IntervList::Gas, v.b1()) : QString(); });
        break;
      default: break;
    }
  }

  shell::State& sh_;
  // A reference, not a copy: a Texts object must not outlive the environment it was given.
  const IntervEnv& env_;
  int n_ = 0;
  int kind_ = 0;
  Val vals_[2];
  IntervResult r_;
};

}  // namespace

IntervResult InterventionRecText(shell::State& sh, const IntervEnv& env, const QString& hex) {
  // The decoder lives only for this expression, so the references it holds stay valid.
  return Texts(sh, env, hex).Make();
}

QString WhoRoleText(const QString& hex, int lang) {
  const int role = quint8(CodeBytes(hex)[1]) & 0x0F;
  // Roles 1..7 stand in rows 16 down to 10 of the table; row 9 is "unknown".
  return shell::SensorModeCaps.Text(role >= 1 && role <= 7 ? 17 - role : 9, lang);
}

int IntervParNo(const QString& hex) { return quint8(CodeBytes(hex)[0]); }
int IntervKind(const QString& hex) { return quint8(CodeBytes(hex)[1]) >> 4; }

}  // namespace archives
