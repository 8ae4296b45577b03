#pragma once
#include <QChar>
#include <QString>
#include <array>

namespace devices {

// The program-wide bytes of the PLH write windows (the group write window and its chain).
struct PlhState {
  quint8 PlhHandMode = 0;  // 1: values typed for the device in hand; 0: from the subscriber list
  quint8 PlhNasList = 1;   // 1: list of individuals; 0: communal list
  // CSV field numbers (from 1, 0 none) of the subscriber grid's columns 1..10 ([0] unused).
  std::array<qint16, 11> PlhFieldMap{};
  qint16 PlhColCount = 0;  // lines read from the list file
  QChar CsvDelimPLH = u';';
  QString MeterTypePLH;    // the remembered meter type text
  quint8 PlhFormOpen = 0;  // the group write window is open (lStopMod shows the modem stop)
  // The chain: the awaited sub-window has finished; its step; the field 1..16 in hand.
  quint8 PlhStepReply = 0;
  quint8 PlhWrStep = 0;
  quint8 PlhFieldIdx = 1;
  quint8 PlhReadShort = 0;     // the last parameter read left no corrector number
  quint8 PlhWritePending = 0;  // a write is in flight; its acknowledgement is checked on its close
};

}  // namespace devices
