// A modem's answer lines as the dial layer classifies them, and a directory line as the
// manual modem window cuts its comment. Input: a length byte, that many bytes of the
// dialled text, the rest the answer; both decoded from code page 1251.
#include "polling/modem_answers.h"
#include "shell/codec1251.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  const QString dial = shell::FromCp1251(in.Take(in.Byte()));
  const QString answer = shell::FromCp1251(in.Rest());
  polling::ClassifyModemAnswer(answer, dial);
  polling::ClassifyModemNumeric(answer, dial);
  polling::ClassifyModemText(answer, dial);
  polling::CutComment(answer);
  return 0;
}
