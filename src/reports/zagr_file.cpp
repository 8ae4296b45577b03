/*
 * Carries out the steps of the report file window. ZagrFileInit copies the mode and label from the
 * calling windows' state, ZagrFileStart reads or writes the file by that mode, and ZagrFileClose
 * passes a completed load on to the database. LoadDone links the last two.
 */
#include "zagr_file.h"

#include <QDir>

#include "archives/paged/paged_state.h"
#include "database/write_request.h"
#include "params/correct_menu_state.h"
#include "params/correct_record.h"
#include "params/field_decimals.h"
#include "params/version_profile.h"
#include "prt_file_reader.h"
#include "prt_file_writer.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"

namespace reports {
namespace {

constexpr int kSourcePrtFile = 4;  // data source "файл *.prt"

}  // namespace

void ZagrFileInit(shell::AppContext& ctx) {
  auto& st = ctx.Part<ZagrFileState>();
  st.ZagrMode = ctx.Part<params::CorMenuState>().PrtFileMode;
  st.LabelText = ctx.Part<shell::FormModes>().ZagrFileName;
  st.GaugePos = 0;
  st.LoadDone = 0;
}

void ZagrFileStart(shell::AppContext& ctx) {
  auto& st = ctx.Part<ZagrFileState>();
  const auto& cor = ctx.Part<params::CorrectRecord>();
  if (st.ZagrMode == 1) {
    st.LoadDone = ReadPrtFile(ctx, cor.OpenDialog1FileName) ? 1 : 0;
    return;
  }
  if (st.ZagrMode != 2) return;
  // Pads the serial number with zeros to six places: "1234" becomes "001234", a longer one stays
  // whole.
  const QString serial = ctx.Part<archives::PagedState>().IdentRecNewC[0].rightJustified(6, QLatin1Char('0'));
  params::SetNewProtByFile(ctx, params::DeviceTypeCode(ctx) + serial);
  if (!WritePrtFile(ctx, cor.SaveDialog1FileName))
    ctx.ui().Message(QStringLiteral("ОШИБКА ЗАПИСИ ФАЙЛА ОТЧЕТА\n") + QDir::toNativeSeparators(cor.SaveDialog1FileName),
                     shell::UiPort::Icon::Error);
}

void ZagrFileClose(shell::AppContext& ctx) {
  auto& st = ctx.Part<ZagrFileState>();
  // Saving or a failed load starts no database write.
  if (st.ZagrMode == 1 && st.LoadDone) database::StartWrBD(ctx, kSourcePrtFile);
  // Cleared so that a second close does not ask for the same write again.
  st.LoadDone = 0;
}

}  // namespace reports
