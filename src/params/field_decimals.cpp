#include "field_decimals.h"

#include <QFileInfo>

#include "model_profile.h"
#include "params_hooks.h"
#include "shell/app_context.h"

namespace params {

const std::array<quint8, 30> ArcDecTab = {0, 0, 3, 3, 3, 3, 3, 0, 2, 3, 5, 5, 5, 3, 3,
                                          3, 3, 3, 3, 3, 0, 0, 4, 4, 4, 6, 0, 0, 0, 0};

// The first three columns are the grid columns of the base editions; the further three
// have no columns on this line.
const std::array<std::array<qint32, 6>, 30> ArcColMap = {{
    {0, 0, 0, -1, -1, -1},    {-1, -1, -1, -1, -1, -1}, {3, 3, 3, -1, -1, -1},    {4, 4, 4, -1, -1, -1},
    {5, 5, 5, -1, -1, -1},    {6, 6, 6, -1, -1, -1},    {14, 14, 14, -1, -1, -1}, {-1, -1, -1, -1, -1, -1},
    {8, 8, 8, -1, -1, -1},    {7, 7, 7, -1, -1, -1},    {16, 16, 16, -1, -1, -1}, {10, 10, 10, -1, -1, -1},
    {9, 9, 9, -1, -1, -1},    {17, 17, 17, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {12, 11, 11, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1}, {13, 13, 13, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {15, 15, 15, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {18, 18, 18, -1, -1, -1}, {19, 19, 19, -1, -1, -1},
    {20, 20, 20, -1, -1, -1}, {21, 21, 21, -1, -1, -1}, {22, 22, 22, -1, -1, -1}, {23, 23, 23, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1}, {11, 12, 12, -1, -1, -1},
}};

const QStringList& AlarmShortNames() {
  static const QStringList names = {
      "Perr",  "Pmin",  "Pmax",  "Qmin",  "Terr",    "Tmin",
      "Tmax",  "Qmax",  QString::fromUtf8("Кстис."), "U<2,85", QString::fromUtf8("Бат < 10%"),
      "Qerr",  "dPerr", "dPmin", "dPmax", "Const",   "ErrCorr",
      QString::fromUtf8("20%<Кт.с."), QString::fromUtf8("50%<Кт.с."), QString::fromUtf8("Qerr Кт.с."), "Magnet"};
  return names;
}

int ArcFieldDecimals(shell::AppContext& ctx, int id) {
  if ((id >= 3 && id <= 6) || (id >= 15 && id <= 18)) return ctx.shell.VolDecimals;
  return id >= 0 && id < int(ArcDecTab.size()) ? ArcDecTab[id] : 0;
}

// The database layer asks for a row of the further columns; no field has one, so the
// answer is 0 for every column.
int ColMapRowStub(int) { return 0; }

bool DevFitsEdition(shell::AppContext& ctx, const DevIdentBits& id, int* tmSubtype) {
  const int ed = ctx.shell.ProgEdition;
  if (ed == 9) return id.subtype == 11;
  bool fits = true;
  switch (id.modelCode) {
    case 0:
    case 1:
    case 2:
    case 3:
      fits = !(ed == 3 || ed == 4 || ed == 5 || ed == 6 || ed == 8);
      break;
    case 4:
      fits = ed == 3;
      break;
    case 6:
      fits = ed == 8;
      break;
    case 7:
      fits = ed == 5;
      break;
    default:
      break;
  }
  if (id.modelCode != 0 && id.option4) {
    fits = false;
    if (tmSubtype) *tmSubtype = id.subtype;
    const int s = id.subtype;
    if (ed == 8) fits = s == 7 || s == 5 || s == 15;
    if (ed == 6) fits = s == 3 || s == 5;
  }
  return fits;
}

namespace {

// Whether the file is there now; the last path asked keeps its name as the system takes it.
bool FileThere(const QString& path) {
  thread_local QFileInfo last;
  if (last.filePath() != path) {
    last = QFileInfo(path);
    last.setCaching(false);
  }
  return last.exists();
}

}  // namespace

void SetNewProtByFile(shell::AppContext& ctx, const QString& stem) {
  ModelProfile& prof = ctx.Part<ModelProfile>();
  prof.NewCorFlag = 0;
  auto& path = ctx.Part<Hooks>().PageFilePath;
  if (path && FileThere(path(stem))) {
    prof.NewCorFlag = 1;
    prof.Set(2, true);
  }
}

}  // namespace params
