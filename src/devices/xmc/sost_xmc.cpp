/*
 * Fills the sensor state window from one caption table: row 0 titles the window, row 1 the label,
 * and rows 2 to 9 describe bits 0 to 7.
 */
#include "sost_xmc.h"

#include <QStringList>

#include "tavo_tmc_texts.h"

namespace devices {

SostXMCRecord::SostXMCRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfSost_XMC"), QStringLiteral("Label1"), QStringLiteral("Memo1")}, {}, parent) {}

void InitSost_XMC(SostXMCRecord& rec, int lang) {
  using S = SostXMCRecord;
  rec.SetCaption(S::TfSost_XMC, XmcSostCaps.Text(0, lang));
  rec.SetCaption(S::Label1, XmcSostCaps.Text(1, lang));
  QStringList lines;
  for (int bit = 0; bit < 8; ++bit) lines << XmcSostCaps.Text(2 + bit, lang);
  rec.SetItems(S::Memo1, lines);
  rec.SetText(S::Memo1, lines.join(u'\n'));
}

}  // namespace devices
