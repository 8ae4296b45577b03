// The structure files Work\Bd_*.txt that give the tables their fields. Input: a byte
// choosing an older kind (0x1 ... 0x2000) or a newer one (0x4000 ... 0x400000), a byte of
// the line limit, the rest the file, loaded as the database start loads it.
#include "database/field_defs.h"
#include "database/struct_loader.h"
#include "support/fuzz_context.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  fuzzsupport::Round<database::FieldDefsBD> round;
  fuzzsupport::FuzzContext& fc = round.fc();
  shell::AppContext& ctx = fc.ctx();
  const quint8 pick = in.Byte();
  const quint8 limit = in.Byte();
  const QString name = QStringLiteral("Work\\Bd_Fuzz.txt");
  fc.Write(ctx.Path(name), in.Rest());
  const int bit = pick % 23;
  const quint32 kind = quint32(1) << bit;
  if (bit < 14)
    database::LoadStructBD(ctx, kind, limit, name);
  else
    database::LoadStructBDNewC(ctx, kind, limit, name);
  return 0;
}
