/*
 * Supplies the operator choices for a SIM request, packs the request into bytes and unpacks the
 * reply. The mode picks the path: UA and RU send an operator index, while the two typed modes send
 * text after a four-byte header. The functions share no state, so the caller collects reply bytes
 * and calls again until a reply comes out.
 */
#include "sim_request.h"

#include <algorithm>
#include <array>

#include "shell/codec1251.h"
#include "shell/str_routines.h"
#include "sim_caps.h"

namespace devices {
namespace {

constexpr int kUaOperators = 3;
constexpr int kRowFirstUaOperator = 13;
constexpr int kMaxText = 255;
constexpr char kReplyEnd = char(0xE1);

constexpr std::array<const char16_t*, 5> kRuOperators = {u"МТС", u"Мегафон", u"Билайн", u"Теле2", u"Смартс"};
constexpr std::array<const char*, 5> kRuUssd = {"*111*0887#", "*205#", "*110*10#", "*201#", "130#"};

}  // namespace

QStringList SimModeItems() { return {QStringLiteral("UA"), QStringLiteral("RU"), QStringLiteral("USSD"), QStringLiteral("NO USSD")}; }

QStringList SimOperatorNames(int mode, int lang) {
  QStringList names;
  if (mode == kSimUA)
    for (int i = 0; i < kUaOperators; ++i) names << CapTabWrSim.Text(kRowFirstUaOperator + i, lang);
  else if (mode == kSimRU)
    for (const char16_t* n : kRuOperators) names << QString::fromUtf16(n);
  return names;
}

QString SimOperatorUssd(int mode, int oper) {
  if (mode == kSimUA && oper >= 0 && oper < kUaOperators) return QStringLiteral("*161#");
  if (mode == kSimRU && oper >= 0 && oper < int(kRuUssd.size())) return QString::fromLatin1(kRuUssd[size_t(oper)]);
  return {};
}

std::optional<QByteArray> BuildSimRequest(const SimRequestInput& in) {
  if (in.mode < kSimUA || in.mode > kSimNoUssd) return std::nullopt;
  // The header is slot, mode, operator and text length; modes UA and RU send it alone, with the
  // length left at 0.
  QByteArray r(4, '\0');
  r[0] = char(in.slot == 1 ? 1 : 0);
  r[1] = char(in.mode);
  if (in.mode == kSimUA || in.mode == kSimRU) {
    r[2] = char(in.oper);
    return r;
  }
  const QByteArray text = shell::ToCp1251(shell::RemoveSpaces(in.text));
  // The length has to fit the single header byte, hence the limit of 255.
  if (text.isEmpty() || text.size() > kMaxText) return std::nullopt;
  r[2] = char(std::max(in.operLast, 0));
  r[3] = char(text.size());
  return r + text;
}

std::optional<SimReply> TakeSimReply(const QByteArray& collected) {
  // Five collected bytes, for example, give one status byte and three of text.
  if (collected.size() < 3 || !collected.contains(kReplyEnd)) return std::nullopt;
  return SimReply{quint8(collected[0]), shell::FromCp1251(collected.mid(1, collected.size() - 2))};
}

}  // namespace devices
