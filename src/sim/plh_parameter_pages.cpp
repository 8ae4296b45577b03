#include "plh_parameter_pages.h"

#include <QDateTime>

#include "archive_images.h"
#include "archives/paged/reply_decode.h"
#include "paged_corrector.h"
#include "params/dictionary.h"
#include "params/reg_map.h"
#include "shell/byte_conv.h"

namespace sim {

namespace {

constexpr int kParPage = 1;
constexpr int kFirstTextSlot = 105;  // text slots 105..136 are reply fields 88..119
constexpr int kTextSlotToField = 17;
constexpr int kMeterNumberSlot = 100;
constexpr int kMeterNumberField = 87;
constexpr int kEicChars = 36;  // nine 4-character status fields
constexpr int kClockId = 16, kReadingId = 11, kEicId = 82;
constexpr int kReadingLowPar = 83;  // page-4 parameters of the meter reading's low and high halves
constexpr int kReadingHighPar = 84;

// Configuration byte n (1..32) of the parameter-reply page is page byte 15 + n.
int ConfigByteAt(int n) { return 15 + n; }

// The configuration byte of an id and the bits of it the id owns.
struct ConfigPlace {
  int id;
  int configByte;
  quint8 mask;
};
constexpr ConfigPlace kConfigPlaces[] = {
    {15, 17, 0xFF},  // pulse factor code
    {20, 5, 0xFF},   // contract hour
    {22, 11, 0x01},  // automatic winter/summer time
    {80, 19, 0xFF},  // meter output code
};

void PutConfigBits(PagedCorrector& dev, const ConfigPlace& place, quint32 value) {
  QByteArray page = dev.Page(kParPage);
  const int at = ConfigByteAt(place.configByte);
  const quint8 old = quint8(page[at]);
  const quint8 bits = place.mask == 0xFF ? quint8(value) : (value ? place.mask : 0);
  page[at] = char((old & ~place.mask) | bits);
  dev.SetPage(kParPage, page);
}

// The device clock on page 4: seconds, minute, hour, day, month, year of the century.
void PutClock(PagedCorrector& dev, quint32 secondsSince2000) {
  const QDateTime t = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(secondsSince2000);
  const int parts[] = {t.time().second(), t.time().minute(), t.time().hour(),
                       t.date().day(),    t.date().month(),  t.date().year() % 100};
  for (int n = 0; n < 6; ++n) PutCurPar(dev, n, QByteArray(1, char(parts[n])));
}

// Texts, the meter number and the whole-slot values of the parameter-reply page.
void PutBySlot(PagedCorrector& dev, const params::ParDef& d, const QByteArray& value) {
  if (d.type == params::kTypeText && d.slot >= kFirstTextSlot)
    return PutReplyField(dev, d.slot - kTextSlotToField, value.left(4 * d.slotCount));
  if (d.slot == kMeterNumberSlot) return PutReplyField(dev, kMeterNumberField, value.left(4));
  const int field = archives::ReplyFieldMap(d.slot);
  if (field >= 0 && d.byte == 0) PutReplyField(dev, field, value.left(4));
}

}  // namespace

void PutPlhParameter(PagedCorrector& dev, int row, const QByteArray& value) {
  const int id = params::RegMapCell(row, params::kRegId);
  if (id == 0 || value.size() < 4) return;
  for (const ConfigPlace& place : kConfigPlaces)
    if (place.id == id) return PutConfigBits(dev, place, shell::Str4ToDWord(value));
  switch (id) {
    case kClockId:
      return PutClock(dev, shell::Str4ToDWord(value));
    case kReadingId:  // 64 bits: a shorter value leaves the high half zero
      PutCurPar(dev, kReadingLowPar, value.left(4));
      return PutCurPar(dev, kReadingHighPar, value.mid(4, 4).leftJustified(4, '\0'));
    case kEicId:
      return PutEic(dev, value.left(kEicChars).leftJustified(kEicChars, ' '));
    default:
      return PutBySlot(dev, params::ParDefOf(id), value);
  }
}

}  // namespace sim
