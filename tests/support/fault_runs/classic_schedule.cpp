/*
 * Decides which faults the replies of the simulated corrector carry. ClassicSchedule draws them
 * from a seeded generator and notes them in a journal, and AnswerMs draws from the same generator,
 * so a run repeats only if the seed and the order of calls are the same. OneBlockCombination draws
 * nothing and plays a fixed series on the deliveries of one block.
 */
#include "classic_schedule.h"

namespace faultruns {

namespace {
constexpr int kMaxSpoiledDeliveries = 3;  // the decoder takes the fourth delivery as it is
constexpr int kMaxGapMs = 40;
constexpr int kMaxAnswerMs = 5000;

QString SizesText(const QList<int>& sizes) {
  QStringList parts;
  for (int n : sizes) parts << QString::number(n);
  return parts.join(u'+');
}
}  // namespace

QString FaultsText(const sim::ReplyFaults& f) {
  QStringList t;
  if (f.noReply) t << QStringLiteral("no reply");
  if (f.alarmInstead) t << QStringLiteral("alarm instead");
  if (f.alarmBefore) t << QStringLiteral("alarm before");
  if ((f.alarmInstead || f.alarmBefore) && !f.alarmSplit.isEmpty()) t << QStringLiteral("alarm split ") + SizesText(f.alarmSplit);
  if (f.extraByte) t << QStringLiteral("extra byte");
  if (f.badChecksum) t << QStringLiteral("bad checksum");
  if (f.badRecord) t << QStringLiteral("spoiled record");
  if (!f.split.isEmpty()) t << QStringLiteral("split ") + SizesText(f.split);
  if (f.gapMs > 0) t << QStringLiteral("gap %1 ms").arg(f.gapMs);
  return t.join(QStringLiteral(", "));
}

ClassicSchedule::ClassicSchedule(quint32 seed) : rng_(seed) {}

bool ClassicSchedule::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

int ClassicSchedule::Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

QList<int> ClassicSchedule::Cuts(int parts, int maxSize) {
  QList<int> sizes;
  // Gives one size fewer than there are parts: Cuts(2, 5) is a single size from 1 to 5.
  for (int i = 1; i < parts; ++i) sizes << Between(1, maxSize);
  return sizes;
}

void ClassicSchedule::operator()(int request, quint8 cmd, quint8 arg, sim::ReplyFaults& f) {
  // A fault already set stays set and skips its draw, which shifts the random numbers of
  // everything after it.
  f.noReply = f.noReply || Chance(0.04);
  f.alarmInstead = f.alarmInstead || Chance(0.03);
  f.alarmBefore = f.alarmBefore || Chance(0.05);
  if ((f.alarmInstead || f.alarmBefore) && Chance(0.5)) f.alarmSplit = Cuts(2, 5);
  f.extraByte = f.extraByte || Chance(0.04);
  f.badChecksum = f.badChecksum || Chance(0.04);
  // The low bit of the command is the ninth bit of the block number: command 0x21 with argument 5
  // is block 261.
  const int block = (cmd & 1) * 256 + arg;
  // The draw stands last, so it is made only for block reads still under their limit. The count is
  // kept per block, so a fourth delivery is not spoiled by this schedule.
  if ((cmd == 0x20 || cmd == 0x21) && spoiled_.value(block) < kMaxSpoiledDeliveries && Chance(0.1)) {
    f.badRecord = true;
    ++spoiled_[block];
  }
  if (Chance(0.15)) f.split = Cuts(Between(2, 4), 120);
  // A gap needs pieces to stand between, so an unsplit reply gets none.
  if (!f.split.isEmpty() || !f.alarmSplit.isEmpty()) f.gapMs = Between(0, kMaxGapMs);
  const QString text = FaultsText(f);
  if (!text.isEmpty())
    journal_ << QStringLiteral("request %1 (%2 %3): %4")
                    .arg(request)
                    .arg(cmd, 2, 16, QChar(u'0'))
                    .arg(arg)
                    .arg(text);
}

int ClassicSchedule::AnswerMs() { return Between(0, kMaxAnswerMs); }

void OneBlockCombination::operator()(int, quint8 cmd, quint8 arg, sim::ReplyFaults& f) {
  if (cmd != 0x20 || arg != kBlock) return;
  // Counts only deliveries of the chosen block. The first has an extra byte, the next two a
  // spoiled record, the fourth a good record behind a split alarm; from the fifth on nothing is
  // added.
  switch (++deliveries_) {
    case 1: f.extraByte = true; break;
    case 2: case 3: f.badRecord = true; break;
    case 4:
      f.alarmBefore = true;
      f.alarmSplit = {3};
      // Two cuts of 86 leave another 86 of a 258-byte answer.
      f.split = {86, 86};
      f.gapMs = 30;
      break;
    default: break;
  }
}

}  // namespace faultruns
