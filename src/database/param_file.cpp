/*
 * Saves the parameters of the corrector in hand to a file of 200-byte records and loads such a
 * file back into the same shared context parts. Saving lists marked texts from the window, the
 * archive presence and the tables, then passes each through WrRec200 into a QSaveFile. Loading
 * resets the shared state first, then reads the file whole and hands each record to a handler
 * chosen by its marker byte. Headers and values carry no number of their own, so their position
 * gives them their meaning. The version header must come before the coefficients, because the
 * model profile decides which table takes them.
 */
#include "param_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "archives/keys/key_params.h"
#include "kinds.h"
#include "link/classic_link.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/version_profile.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/time_texts.h"
#include "write_state.h"

namespace database {
namespace {

constexpr char kHeader = 11;
constexpr char kComment = 12;
constexpr char kValue = 7;
constexpr int kEntryLimit = 64;
constexpr int kValueTextLimit = 32;
constexpr int kCoefLimit = 4;
constexpr int kLastParam = params::kParamSlots - 1;  // 144
constexpr int kVersionHeader = 6;
constexpr int kPresenceHeader = 10;
// The reader's counter holds the number of the next header, so a comment passes once eight headers
// have been read and the counter stands at 9.
constexpr int kHeadersBeforeComments = 8;

using params::Ctl;
// The header records in order; record 10 is the archive presence.
constexpr Ctl kWrittenHeaders[] = {params::StaticText1, params::LabeledEdit29, params::LabeledEdit28,
                                   params::ComboBox2,   params::StaticText12,  params::StaticText2,
                                   params::MaskEdit1,   params::MaskEdit2,     params::StaticText37};
// Where the reader puts header records 1..9 (record 5 goes to the notes field).
constexpr Ctl kReadHeaders[] = {params::StaticText1, params::LabeledEdit29, params::LabeledEdit28,
                                params::ComboBox2,   params::LabeledEdit12, params::StaticText2,
                                params::MaskEdit1,   params::MaskEdit2,     params::StaticText37};

QByteArray Marked(char marker, const QByteArray& text) { return QByteArray(1, marker) + text; }

bool Z300(const params::ModelProfile& p) { return p.Flag(7); }

// The bytes are wrapped without a copy, so they must stay alive until the conversion returns.
QString Text(QByteArrayView bytes) { return shell::FromCp1251(QByteArray::fromRawData(bytes.data(), bytes.size())); }

// The slot holds the bytes, in its own memory where it has room for them.
void Store(QByteArray& slot, QByteArrayView bytes) {
  slot.resize(bytes.size());
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (!bytes.isEmpty()) std::memcpy(slot.data(), bytes.data(), size_t(bytes.size()));
}

// The text of the record at the front of bytes (kParRecSize of them): its first min(L, 199)
// positions.
QByteArrayView RecText(QByteArrayView rec) { return rec.sliced(1, qMin(int(quint8(rec[0])), kParRecText)); }

// One reading of a parameter file into the corrector in hand.
class ParFileReader {
 public:
  ParFileReader(shell::AppContext& ctx, const QString& path)
      : ctx_(ctx),
        rec_(ctx.Part<params::CorrectRecord>()),
        ps_(ctx.Part<params::ParamState>()),
        prof_(ctx.Part<params::ModelProfile>()),
        path_(path) {}
  void Run();

 private:
  // Resets the parameters window and shows the message.
  void Fail(const QString& message);
  // False from Header or Comment ends the reading; Fail has shown the message by then.
  bool Header(QByteArrayView text);
  bool Comment(QByteArrayView text);
  void Value(QByteArrayView text);

  shell::AppContext& ctx_;
  params::CorrectRecord& rec_;
  params::ParamState& ps_;
  params::ModelProfile& prof_;
  QString path_;
  int headers_ = 1;   // the next header record's number
  int comments_ = 1;  // the next comment record's number
  // One count runs through the parameter table and on into the coefficients.
  int values_ = 0;    // the next value record's index
};

void ParFileReader::Fail(const QString& message) {
  rec_.ResetCorForm();
  ctx_.ui().Message(message, shell::UiPort::Icon::Error);
}

// Each header is counted, also one that has no place here: numbers 1 to 9 go to window fields, 10
// to the archive presence, and later ones are accepted without effect.
bool ParFileReader::Header(QByteArrayView text) {
  const int h = headers_++;
  const bool shown = h <= int(std::size(kReadHeaders));  // the version header among them
  const QString value = shown ? Text(text) : QString();
  if (shown) rec_.SetText(kReadHeaders[h - 1], value);
  if (h == kVersionHeader) {
    const QString& ident = value;
    const QString code = archives::VersFromIdent(ident);
    bool known = !code.isEmpty();
    if (known) {
      prof_.Set(8, ident.startsWith(u'R') || ident.startsWith(u'r'));
      known = params::DecodeVersionString(ctx_, code);
    }
    if (!known) {
      Fail(QStringLiteral(u"Ошибка! Версия не определена!!!"));
      return false;
    }
  } else if (h == kPresenceHeader) {
    auto& present = ctx_.Part<devlink::ClassicLink>().ArcPresentCor;
    // Cleared first, so a text shorter than the array leaves the remaining archives absent: "101"
    // gives 1, 0, 1 and then zeros. A character other than "0" counts as present.
    present.fill(0);
    for (int k = 0; k < qMin(int(text.size()), int(present.size())); ++k) present[k] = text[k] == '0' ? 0 : 1;
  }
  return true;
}

bool ParFileReader::Comment(QByteArrayView text) {
  if (headers_ <= kHeadersBeforeComments) {
    Fail(QStringLiteral(u"Ошибка формата !!! Попробуйте прочитать файл прогр. \"Mesk\""));
    return false;
  }
  // The count moves on even when the first comment is empty, so a later comment never takes its
  // place in the window.
  if (comments_++ == 1 && !text.isEmpty()) rec_.SetText(params::StaticText13, Text(text));
  return true;
}

void ParFileReader::Value(QByteArrayView text) {
  const int v = values_++;
  // The message does not stop the reading: a text of 40 bytes is reported and still stored, since
  // the cut for the parameter table comes only at 64.
  if (text.size() > kValueTextLimit)
    ctx_.ui().Message(QStringLiteral(u"ОШИБКА!!! длины строки :") + QString::number(v) + QStringLiteral(": ") + Text(text),
                      shell::UiPort::Icon::Error);
  if (v <= kLastParam) {
    Store(ps_.ParamTable[v], text.first(qMin(text.size(), qsizetype(kEntryLimit))));
    return;
  }
  // Values 0 to 144 fill the parameter table, so value 145 is coefficient 1 and lands in slot 0 of
  // its table.
  const int coef = v - kLastParam;  // from 1
  const QByteArrayView kept = text.first(qMin(text.size(), qsizetype(kCoefLimit)));
  // The profile picks the table. When neither test holds, the coefficient is dropped, as is one
  // numbered beyond the end of its table.
  if (Z300(prof_)) {
    if (coef <= int(ps_.CoefTabK300.size())) Store(ps_.CoefTabK300[coef - 1], kept);
  } else if (prof_.IsJlr()) {
    if (coef <= int(ps_.CoefTabJLR.size())) Store(ps_.CoefTabJLR[coef - 1], kept);
  }
}

// The file is small (a record per parameter): read whole, then taken record by record.
void ParFileReader::Run() {
  QFile file(path_);
  // A file that cannot be opened ends the reading without a message, leaving just the resets made
  // by RdParFile.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  for (qsizetype at = 0; at < bytes.size(); at += kParRecSize) {
    // The whole records before a short tail have already been applied when it is met: a file of
    // 450 bytes applies two records and fails at offset 400.
    if (bytes.size() - at < kParRecSize) return Fail(QStringLiteral(u"ОШИБКА!!! ФОРМАТА ФАЙЛА :") + path_);
    const QByteArrayView rec = RecText(QByteArrayView(bytes).sliced(at, kParRecSize));
    // Set by the first whole record, even an empty one; a file of zero bytes leaves it as it was.
    ctx_.shell.DateValid = 1;
    // A record of length zero has no marker byte, so rec[0] below would read past its end.
    if (rec.isEmpty()) continue;
    const QByteArrayView text = rec.sliced(1);
    switch (rec[0]) {
      case kHeader:
        if (!Header(text)) return;
        break;
      case kComment:
        if (!Comment(text)) return;
        break;
      case kValue: Value(text); break;
      default: break;
    }
  }
  rec_.ShowParams();
}

// The order here is the one the reader counts by: nine window headers, the presence as the tenth,
// then the values. Moving or leaving out an entry would shift the meaning of those after it.
QList<QByteArray> Records(shell::AppContext& ctx) {
  const params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  QList<QByteArray> out;
  for (Ctl c : kWrittenHeaders) out << Marked(kHeader, shell::ToCp1251(rec.Text(c)));
  QByteArray present;
  for (quint8 b : ctx.Part<devlink::ClassicLink>().ArcPresentCor) present += b ? '1' : '0';
  out << Marked(kHeader, present);
  // Neither line begins with a marker byte, so the reader passes over both without counting them.
  out << QByteArray(51, '-') << shell::ToCp1251(QStringLiteral(u"параметры прибора"));
  const params::ParamState& ps = ctx.Part<params::ParamState>();
  // Empty entries are written too, as a record holding just the marker, because the reader numbers
  // values by position.
  for (const QByteArray& entry : ps.ParamTable) out << Marked(kValue, entry);
  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  if (Z300(prof))
    for (const QByteArray& coef : ps.CoefTabK300) out << Marked(kValue, coef);
  if (prof.IsJlr())
    for (const QByteArray& coef : ps.CoefTabJLR) out << Marked(kValue, coef);
  return out;
}

}  // namespace

QString ParFilePath(shell::AppContext& ctx, const QString& stem) {
  if (!IsPathIdent(stem)) return {};
  return ctx.Path(QStringLiteral("Param\\p_") + stem + QStringLiteral(".000"));
}

bool WrRec200(QIODevice& out, const QByteArray& text) {
  QByteArray rec(kParRecSize, ' ');
  const int n = qMin(int(text.size()), kParRecText);
  // A length above 127 turns negative where char is signed, which is why RecText reads it back
  // through quint8.
  rec[0] = char(n);
  // Exactly n blanks give way to n bytes, so the record keeps its size: a text of 5 bytes leaves
  // 194 blanks after it.
  rec.replace(1, n, text.left(n));
  return out.write(rec) == kParRecSize;
}

std::optional<QByteArray> RdRec200(QIODevice& in) {
  const QByteArray rec = in.read(kParRecSize);
  if (rec.size() < kParRecSize) return std::nullopt;
  // The view points into the local record, so the text is copied out before that record goes.
  return RecText(rec).toByteArray();
}

bool WrParFile(shell::AppContext& ctx, const QString& stem) {
  const QString path = ParFilePath(ctx, stem);
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  // QSaveFile replaces the target only on commit, so a failure on the way leaves an earlier file
  // as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QByteArray& rec : Records(ctx)) {
    if (!WrRec200(file, rec)) {
      file.cancelWriting();
      return false;
    }
  }
  if (!file.commit()) return false;
  ctx.Part<WriteState>().ParFileTime = shell::NowDateTime(ctx);
  return true;
}

// The resets come before the path is checked, so they take effect even when the stem is refused.
void RdParFile(shell::AppContext& ctx, const QString& stem) {
  params::ClearVersionFlags(ctx);
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  rec.SetVisible(params::Edit_ImpRot, false);
  ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
  params::SetProf102(ctx);
  params::SetProf101Old(ctx, 0);
  // Archives count as present until header 10 says otherwise, which covers a file that ends before
  // that header.
  ctx.Part<devlink::ClassicLink>().ArcPresentCor.fill(1);
  const QString path = ParFilePath(ctx, stem);
  if (path.isEmpty()) return;
  ParFileReader(ctx, path).Run();
}

}  // namespace database
