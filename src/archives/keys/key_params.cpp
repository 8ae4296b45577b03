/*
 * Reads a corrector's identification, parameters and coefficients from 256-byte blocks at the top
 * of the key's chip 3 and passes them to the parameter decoder. Both readers power-cycle the key,
 * take the identification block and let ReadParBlocks fetch and sum the two parameter blocks;
 * nothing is decoded until the check word at the end of the second one matches. The steps share
 * KeyState, where the block reader leaves its acknowledge and a data failure sets KeyDataBad.
 */
#include "key_params.h"

#include "key_hooks.h"
#include "key_state.h"
#include "lpt_error_text.h"
#include "archives/common/lang_text.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/param_table.h"
#include "params/version_profile.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/settings_record.h"

namespace archives {

namespace {

void StartKeyState(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  ctx.Part<devlink::ClassicLink>().ParamNum = 0;
  k.KeyCycleCount = 0;
  k.lpt.LptChip = 3;
  k.lpt.LptAddr = 0;
  k.KeyBlockNo = 0;
}

void EndKeyState(shell::AppContext& ctx) {
  KeyState& k = ctx.Part<KeyState>();
  k.KeyCycleCount = 0;
  k.lpt.LptChip = 0;
  k.lpt.LptAddr = 0;
  k.KeyBlockNo = 0;
}

QByteArray ReadChip3(shell::AppContext& ctx, int address) {
  LptLink& lpt = ctx.Part<KeyState>().lpt;
  return LptRdBlockRetry(lpt, 3, address);
}

void LogBlock(shell::AppContext& ctx, const QByteArray& block) {
  if (ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::chB_Deb))
    devlink::Call(ctx.Part<KeyHooks>().LogRxSumRS, block, ctx.Part<KeyState>().KeyBlockNo);
}

// Judges the acknowledge left by the latest block read, so call it before the next exchange
// overwrites LptAck.
bool Answered(shell::AppContext& ctx, const char* ua) {
  if (ctx.Part<KeyState>().lpt.LptAck) return true;
  ctx.ui().Message(LptErrorText(ctx, ua), shell::UiPort::Icon::Error);
  return false;
}

// Returns false so that a reader can flag bad data and leave in one statement.
bool Bad(shell::AppContext& ctx) {
  ctx.Part<KeyState>().KeyDataBad = 1;
  return false;
}

void Decode(shell::AppContext& ctx, const QByteArray& payload) {
  ctx.Part<devlink::ClassicLink>().RxPayload = payload;
  params::DecodeParamReply(ctx, payload);
}

// Blocks 32256 and 32512 read, summed on from `sum` and checked; false when the key did
// not answer or the check word differs.
bool ReadParBlocks(shell::AppContext& ctx, quint16 sum, const char* lastErrorUa, QByteArray& b2, QByteArray& b3) {
  StartKeyState(ctx);
  b2 = ReadChip3(ctx, kKeyParBlock2);
  sum = KeySum16(b2, sum);
  LogBlock(ctx, b2);
  if (!Answered(ctx, "Помилка обміну по LPT")) return false;
  b3 = ReadChip3(ctx, kKeyParBlock3);
  // The last two bytes are the check word itself and stay out of the sum. The empty test comes
  // first because an unread block yields check word 0, which would match a sum of 0.
  sum = KeySum16(b3.left(b3.size() - 2), sum);
  if (b3.isEmpty() || KeyCheckWord(b3) != sum) return Bad(ctx);
  LogBlock(ctx, b3);
  return Answered(ctx, lastErrorUa);
}

void Begin(shell::AppContext& ctx) {
  ctx.Part<KeyState>().KeyDataBad = 0;
  ctx.Part<params::ParamState>().KeyReadMode = 1;
  ctx.Part<params::CorrectRecord>().ResetCorForm();
  LptPowerCycle(ctx.Part<KeyState>().lpt);
  StartKeyState(ctx);
}

}  // namespace

// A text of 11 characters or fewer gives an empty code, which CheckVersString refuses.
QString VersFromIdent(const QString& ident) { return ident.mid(11, 4); }

// An empty code returns false with the model flags cleared and KeyDataBad untouched; only a code
// that the decoder refuses sets it.
bool CheckVersString(shell::AppContext& ctx, const QString& code) {
  params::ClearVersionFlags(ctx);
  if (code.isEmpty()) return false;
  if (params::DecodeVersionString(ctx, code)) return true;
  ctx.Part<KeyState>().KeyDataBad = 1;
  return false;
}

// Wraps at 65536: 0xFFFF plus a byte 0x02 gives 0x0001. Passing the previous result as start
// carries one sum over several blocks.
quint16 KeySum16(QByteArrayView bytes, quint16 start) {
  quint16 sum = start;
  for (char c : bytes) sum = quint16(sum + quint8(c));
  return sum;
}

// Final bytes 0x34 0x12 give 0x1234; a block shorter than two bytes gives 0.
quint16 KeyCheckWord(QByteArrayView block) {
  const qsizetype n = block.size();
  return n < 2 ? 0 : quint16(quint8(block[n - 2]) | (quint8(block[n - 1]) << 8));
}

void StoreCoefTables(shell::AppContext& ctx, QByteArrayView coef) {
  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  params::ParamState& ps = ctx.Part<params::ParamState>();
  // Entry i takes bytes 4i to 4i + 3, so the last one, 27, ends at byte 111. The size test lets an
  // empty table pass without storing anything.
  for (int i = 0; i < 28 && 4 * i + 4 <= coef.size(); ++i) {
    if (prof.Flag(7)) ps.CoefTabK300[12 + i] = coef.sliced(4 * i, 4).toByteArray();
    else if (prof.IsJlr()) ps.CoefTabJLR[i] = coef.sliced(4 * i, 4).toByteArray();
  }
}

bool RdKeyPar(shell::AppContext& ctx) {
  Begin(ctx);
  const QByteArray b1 = ReadChip3(ctx, kKeyIdentBlock);
  if (b1.isEmpty()) return Bad(ctx);
  const QString ident = shell::FromCp1251(b1.left(32));
  if (!CheckVersString(ctx, VersFromIdent(ident))) return false;
  ctx.Part<params::CorrectRecord>().SetText(params::StaticText2, ident);
  QByteArray b2, b3;
  // The sum starts with the 192 parameter bytes behind the 64-byte identification header; the
  // header itself is not covered.
  if (!ReadParBlocks(ctx, KeySum16(b1.mid(64)), "Помилка обміну по LPT", b2, b3)) return false;

  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  QByteArray coef;
  if (prof.Flag(7) || prof.IsJlr()) {
    coef = ReadChip3(ctx, kKeyCoefBlock);
    // This block carries its own check word, with a sum that starts again from 0.
    if (coef.isEmpty() || KeyCheckWord(coef) != KeySum16(coef.left(coef.size() - 2))) return Bad(ctx);
  }
  // The parameters run on across the blocks as 192 + 256 + 256 bytes. They are recut into three
  // payloads of 256, each 192 bytes plus the next block's first 64; zeros fill up the last.
  Decode(ctx, b1.mid(64) + b2.left(64));
  Decode(ctx, b2.mid(64) + b3.left(64));
  Decode(ctx, b3.mid(64) + QByteArray(64, '\0'));
  StoreCoefTables(ctx, coef);
  ctx.Part<params::CorrectRecord>().ShowParams();
  EndKeyState(ctx);
  return true;
}

// Here the identification text starts 64 bytes before the block's end, at offset 192 of 256. No
// version is checked, the sum covers only the two parameter blocks, and each is decoded whole.
bool RdKeyParOld(shell::AppContext& ctx) {
  Begin(ctx);
  const QByteArray b1 = ReadChip3(ctx, kKeyIdentBlock);
  ctx.Part<params::CorrectRecord>().SetText(params::StaticText2, shell::FromCp1251(b1.mid(b1.size() - 64, 32)));
  QByteArray b2, b3;
  if (!ReadParBlocks(ctx, 0, "Помилка обміну LPT", b2, b3)) return false;
  Decode(ctx, b2);
  Decode(ctx, b3);
  ctx.Part<params::CorrectRecord>().ShowParams();
  EndKeyState(ctx);
  return true;
}

}  // namespace archives
