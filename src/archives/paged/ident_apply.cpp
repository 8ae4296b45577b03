/*
 * Derives the device's model flags, name, family flags and panels from the identification record.
 * DecodeOptionWord turns entry 4 into OptionBits and has to run before ApplyIdentNewC, which
 * chooses its branch by those bits and the edition. Devices with model code 0 or with bit 4 clear
 * are named by SetModelNameNewC from the flags SetModelFlagsNewC has just set; the others are
 * named by edition. Results go to PagedState and, through IdentTarget, to the parameter records.
 */
#include "ident_apply.h"

#include "ident_option.h"

namespace archives {
namespace {

QString ByLang(int lang, const char* ua, const char* ru, const char* en) {
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

void Log(const IdentContext& ic, const QString& text) {
  if (ic.log) ic.log(0, text);
}

// A short serial number gets leading zeros, 1234 becoming 001234; one longer than six digits stays
// whole.
QString Serial6(const IdentContext& ic) { return ic.ps.IdentRecNewC[0].rightJustified(6, u'0'); }

void MarkIdentified(IdentContext& ic) {
  ic.target.SetNewCorFlag();
  ic.target.ShowSerial(Serial6(ic));
}

}  // namespace

void DecodeOptionWord(IdentContext& ic, bool logIt) {
  QString hex = ic.ps.IdentRecNewC[4];
  // toUInt refuses text with blanks inside, so they have to go before the conversion. Entry "00
  // 50" then gives 0x0050, that is bits 4 and 6.
  hex.remove(u' ');
  bool ok = false;
  quint16 word = static_cast<quint16>(hex.toUInt(&ok, 16));
  if (!ok) word = 0;
  ic.ps.OptionBits = OptionBitsOf(word);
  if (!logIt || !ic.log) return;
  Log(ic, QStringLiteral("wPgV0=0x") + QString::number(word, 16).toUpper().rightJustified(4, u'0'));
  for (int i = 0; i < kOptionBits; ++i)
    Log(ic, (ic.ps.OptionBits[static_cast<size_t>(i)] ? QStringLiteral("\"1\" ") : QStringLiteral("\"0\" ")) + OptionBitName(i));
}

void SetModelFlagsNewC(IdentContext& ic) {
  auto& mf = ic.target.ModelFlags();
  const auto& bits = ic.ps.OptionBits;
  const int m = ModelCodeBits(bits);
  // mf[5] must be settled from bit 0 before codes 1 and 2 choose between mf[10] and mf[9]: with
  // bit 0 clear, code 1 raises mf[10], otherwise mf[9].
  if (!bits[0]) mf[5] = 1;
  if (m == 1 || m == 2) (mf[5] ? mf[10] : mf[9]) = 1;
  if (m == 4) mf[5] = 1;
  if (bits[4]) mf[0] = 1;
  ic.target.SetProf101();
}

void SetModelNameNewC(IdentContext& ic, int m) {
  ic.target.ApplyAccessNewC(0);
  const QString stem = ModelNameStem(m, ic.lang);
  if (m == 2) ic.target.SetDpGroupOn(true);
  if (m == 4) ic.ps.FamilyFlags[3] = 1;
  // The ТАВО-ТСГ line is edition 4's; flag 8 stays as before for the editions that take it.
  if (m == 6) ic.ps.FamilyFlags[4] = ic.ps.FamilyFlags[8] = 1;
  if (m == 7) ic.ps.FamilyFlags[5] = 1;
  auto& mf = ic.target.ModelFlags();
  QString& name = ic.target.ModelName();
  // mf[0] comes from option bit 4 and leads to the НВЧ names. Word 0x0010 has bit 0 clear, so
  // SetModelFlagsNewC raises mf[5] and mf[0], the pair this branch looks for; word 0x0011 raises
  // only mf[0], which suits the next branch.
  if (m == 0 && mf[5] && !mf[10] && mf[0]) {
    ic.target.SetProf201(1);
    name = stem + QStringLiteral("2.01НВЧ");
    return;
  }
  if (m == 0 && !mf[5] && !mf[10] && mf[0]) {
    name = stem + QStringLiteral("1.01НВЧ");
    return;
  }
  if (mf[5] && !mf[10] && !mf[0]) {
    ic.target.SetProf201(1);
    name = stem + QStringLiteral("1.02Н");
    switch (m) {
      case 0: name = QStringLiteral("ТАВО-2.01"); break;
      case 1: name = QStringLiteral("ЖЛР-1.02"); break;
      case 2:
        name = QStringLiteral("ЖЛТ-1.02");
        ic.target.SetDpGroupOn(true);
        break;
      case 3: name = QStringLiteral("ЖЛУ-1.02"); break;
      default: name = ModelNameStem(m, ic.lang); break;  // 4..7: the device caption alone
    }
    return;
  }
  // The stems of codes 6 and 7 are complete captions, so no version is added to them.
  if (m == 6 || m == 7)
    name = stem;
  else if (mf[6] && !mf[7] && !mf[0])
    name = stem + QStringLiteral("1.01Н");
}

void ApplyIdentNewC(IdentContext& ic, bool logIt) {
  ic.target.SetDpGroupOn(false);
  // The flag steps below only raise flags, so those of an earlier identification have to be
  // cleared first.
  ic.target.ModelFlags().fill(0);
  ic.ps.TmacVariant = 0;
  const auto& bits = ic.ps.OptionBits;
  const int m = ModelCodeBits(bits);
  // Code 0 takes this path whatever bit 4 says; another code with bit 4 set is left to the
  // edition. Word 0x0050 gives m = 2, and in edition 8 the sub-type is 1 + 4 = 5.
  if (m == 0 || !bits[4]) {
    SetModelFlagsNewC(ic);
    MarkIdentified(ic);
    SetModelNameNewC(ic, m);
  } else if (ic.edition == 9) {
    ic.target.SetProf101();
    ic.ps.FamilyFlags[9] = 1;
    ic.target.ModelName() = ByLang(ic.lang, "ТАВО-TM_C", "ТАВО-TM_C", "TAVO-TM_S");
    ic.target.ApplyAccessNewC(0);
    MarkIdentified(ic);
    if (logIt && ic.log) Log(ic, ic.target.ModelName());
    // Edition 9 has logged its device name in place of the model-code text, so it skips the common
    // end and has to make this closing call itself.
    ic.target.ApplyAccessNewC(1);
    return;
  } else if (ic.edition == 8) {
    const int sub = SubtypeCodeBits(bits);
    ic.ps.TmSubtype = static_cast<quint8>(sub);
    ic.target.SetProf101();
    ic.ps.FamilyFlags[8] = 1;
    const QString& spgn = ic.ps.IdentRecNewC[3];  // characters 6 and 7 (1-based) tell the variant
    ic.ps.TmacVariant = (spgn.size() >= 6 && spgn[5] == u'T') || (spgn.size() >= 7 && spgn[6] == u'L') ? 1 : 0;
    QString& name = ic.target.ModelName();
    // The variant wins over the sub-type. Sub-types other than 5, 7 and 15 leave the name as it
    // was.
    if (ic.ps.TmacVariant)
      name = ByLang(ic.lang, "ТАВО-TMAC", "ТАВО-TMAC", "TAVO-TMAS");
    else if (sub == 7)
      name = ByLang(ic.lang, "ТАВО-TM", "ТАВО-TM", "TAVO-TM");
    else if (sub == 5)
      name = ByLang(ic.lang, "ТАВО-ТСД", "ТАВО-ТСД", "TAVO-TSD");
    else if (sub == 15)
      name = ByLang(ic.lang, "ТАВО-ТМКБ", "ТАВО-ТМКБ", "TAVO-TMKB");
    ic.target.ApplyAccessNewC(0);
    MarkIdentified(ic);
  } else {
    ic.target.SetProf101();
    ic.ps.FamilyFlags[6] = 1;
    ic.target.ModelName() = ByLang(ic.lang, "ТАВО-ТСД", "ТАВО-ТСД", "TAVO-TSD");
    ic.target.ApplyAccessNewC(0);
    MarkIdentified(ic);
  }
  ic.target.ApplyAccessNewC(1);
  if (logIt && ic.log) Log(ic, ModelDebugText(m, ic.lang));
}

void LogIdentKeys(IdentContext& ic) {
  static const char* const kKeys[kIdentEntries] = {"dSerN", "dSerC", "fPmx", "spgn", "wPgV0", "wPgV1", "wPgV2", ""};
  if (ic.log)
    for (int i = 0; i < kIdentEntries; ++i)
      Log(ic, QString::fromLatin1(kKeys[i]) + u'=' + ic.ps.IdentRecNewC[static_cast<size_t>(i)]);
  // Only the entry lines above depend on the log function; decoding and applying run with or
  // without it.
  DecodeOptionWord(ic, true);
  ApplyIdentNewC(ic, true);
}

}  // namespace archives
