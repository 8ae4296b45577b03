#include "param_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QString Text(const QByteArray& bytes) { return shell::FromCp1251(bytes); }

// One reading of a parameter file into the corrector in hand.
class ParFileReader {
 public:
  ParFileReader(shell::AppContext& ctx, const QString& path) : ctx_(ctx), path_(path), file_(path) {}
  void Run();

 private:
  // Closes the file, resets the parameters window and shows the message.
  void Fail(const QString& message);
  bool Header(const QByteArray& text);
  bool Comment(const QByteArray& text);
  void Value(const QByteArray& text);

  shell::AppContext& ctx_;
  QString path_;
  QFile file_;
  int headers_ = 1;   // the next header record's number
  int comments_ = 1;  // the next comment record's number
  int values_ = 0;    // the next value record's index
};

void ParFileReader::Fail(const QString& message) {
  file_.close();
  ctx_.Part<params::CorrectRecord>().ResetCorForm();
  ctx_.ui().Message(message, shell::UiPort::Icon::Error);
}

bool ParFileReader::Header(const QByteArray& text) {
  params::CorrectRecord& rec = ctx_.Part<params::CorrectRecord>();
  const int h = headers_++;
  if (h <= int(std::size(kReadHeaders))) rec.SetText(kReadHeaders[h - 1], Text(text));
  if (h == kVersionHeader) {
    const QString ident = Text(text);
    const QString code = archives::VersFromIdent(ident);
    bool known = !code.isEmpty();
    if (known) {
      ctx_.Part<params::ModelProfile>().Set(8, ident.startsWith(u'R') || ident.startsWith(u'r'));
      known = params::DecodeVersionString(ctx_, code);
    }
    if (!known) {
      Fail(QStringLiteral(u"Ошибка! Версия не определена!!!"));
      return false;
    }
  } else if (h == kPresenceHeader) {
    auto& present = ctx_.Part<devlink::ClassicLink>().ArcPresentCor;
    present.fill(0);
    for (int k = 0; k < qMin(int(text.size()), int(present.size())); ++k) present[k] = text[k] == '0' ? 0 : 1;
  }
  return true;
}

bool ParFileReader::Comment(const QByteArray& text) {
  if (headers_ <= kHeadersBeforeComments) {
    Fail(QStringLiteral(u"Ошибка формата !!! Попробуйте прочитать файл прогр. \"Mesk\""));
    return false;
  }
  if (comments_++ == 1 && !text.isEmpty()) ctx_.Part<params::CorrectRecord>().SetText(params::StaticText13, Text(text));
  return true;
}

void ParFileReader::Value(const QByteArray& text) {
  const int v = values_++;
  if (text.size() > kValueTextLimit)
    ctx_.ui().Message(QStringLiteral(u"ОШИБКА!!! длины строки :") + QString::number(v) + QStringLiteral(": ") + Text(text),
                      shell::UiPort::Icon::Error);
  params::ParamState& ps = ctx_.Part<params::ParamState>();
  if (v <= kLastParam) {
    ps.ParamTable[v] = text.left(kEntryLimit);
    return;
  }
  const params::ModelProfile& prof = ctx_.Part<params::ModelProfile>();
  const int coef = v - kLastParam;  // from 1
  if (Z300(prof)) {
    if (coef <= int(ps.CoefTabK300.size())) ps.CoefTabK300[coef - 1] = text.left(kCoefLimit);
  } else if (prof.IsJlr()) {
    if (coef <= int(ps.CoefTabJLR.size())) ps.CoefTabJLR[coef - 1] = text.left(kCoefLimit);
  }
}

void ParFileReader::Run() {
  if (!file_.open(QIODevice::ReadOnly)) return;
  while (!file_.atEnd()) {
    const std::optional<QByteArray> rec = RdRec200(file_);
    if (!rec) return Fail(QStringLiteral(u"ОШИБКА!!! ФОРМАТА ФАЙЛА :") + path_);
    ctx_.shell.DateValid = 1;
    if (rec->isEmpty()) continue;
    const QByteArray text = rec->mid(1);
    switch (rec->at(0)) {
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
  file_.close();
  ctx_.Part<params::CorrectRecord>().ShowParams();
}

QList<QByteArray> Records(shell::AppContext& ctx) {
  const params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  QList<QByteArray> out;
  for (Ctl c : kWrittenHeaders) out << Marked(kHeader, shell::ToCp1251(rec.Text(c)));
  QByteArray present;
  for (quint8 b : ctx.Part<devlink::ClassicLink>().ArcPresentCor) present += b ? '1' : '0';
  out << Marked(kHeader, present);
  out << QByteArray(51, '-') << shell::ToCp1251(QStringLiteral(u"параметры прибора"));
  const params::ParamState& ps = ctx.Part<params::ParamState>();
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
  rec[0] = char(n);
  rec.replace(1, n, text.left(n));
  return out.write(rec) == kParRecSize;
}

std::optional<QByteArray> RdRec200(QIODevice& in) {
  const QByteArray rec = in.read(kParRecSize);
  if (rec.size() < kParRecSize) return std::nullopt;
  return rec.mid(1, qMin(int(quint8(rec[0])), kParRecText));
}

bool WrParFile(shell::AppContext& ctx, const QString& stem) {
  const QString path = ParFilePath(ctx, stem);
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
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

void RdParFile(shell::AppContext& ctx, const QString& stem) {
  params::ClearVersionFlags(ctx);
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  rec.SetVisible(params::Edit_ImpRot, false);
  ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
  params::SetProf102(ctx);
  params::SetProf101Old(ctx, 0);
  ctx.Part<devlink::ClassicLink>().ArcPresentCor.fill(1);
  const QString path = ParFilePath(ctx, stem);
  if (path.isEmpty()) return;
  ParFileReader(ctx, path).Run();
}

}  // namespace database
