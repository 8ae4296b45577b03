#pragma once
#include <QString>

namespace params {

// The Modbus side of the one-parameter dialogue: the request being built, its register-map
// row and the answer's fields.
struct ModbusParState {
  int ModParId = 0;        // dictionary id
  QString ModParText;      // value text to write
  quint8 ParWrMode = 0;    // 1 write, 0 read
  QString WrParText;       // the row's caption
  int RegRowCur = 0;       // register-map row of the request
  quint16 RegStartCur = 0;
  quint16 RegCountCur = 0;
  quint32 CorNum32 = 0;    // corrector number of StaticText1
  quint8 ModParDone = 0;   // answer arrived, or the sender gave up
  int ModSavedId = 0;      // password id kept during the link-test read
  quint8 RxAddrMB = 0, RxFuncMB = 0, RxCountMB = 0;
  quint8 ModExcCode = 0;   // exception code of the last exception answer
  int ModExcIndex = -1;    // its position 1..28 in the exception table
  int ModCode = 0;         // the last decoded enumeration code
  quint8 ExchStopFlag = 0; // set by an exception or by the stop key
};

}  // namespace params
