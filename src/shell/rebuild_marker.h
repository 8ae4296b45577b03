#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;

// The 128-byte marker file of the database synchronisation: random bytes 0..254 with three
// family marker bytes and one edition marker byte (viewer or not) at fixed positions.
namespace marker {
constexpr int kSize = 128;
constexpr int kFamilyPos[3] = {11, 47, 93};
constexpr char kFamilyValue[3] = {char(0x5A), char(0xA7), char(0x3C)};
constexpr int kEditionPos = 120;
constexpr char kViewer = char(0xB2);
constexpr char kNotViewer = char(0x4D);
}  // namespace marker

// A fresh marker image for the edition.
QByteArray MakeRebuildMarker(quint8 edition);
// Writes "Rebuild\c_VD.000" for the current edition; false when the file cannot be written.
bool WriteRebuildMarker(AppContext& ctx);
// Copies the marker of the synchronisation folder to "Current\c_VD.000" and checks it; a
// failed copy is reported with its error code.
bool CopyRebuildMarker(AppContext& ctx, const QString& dirSynch);
// True when "Current\c_VD.000" is a sound marker fit for the programs in the synchronisation
// folder: a viewer's marker where a viewer program lies, a dispatcher's where a dispatcher lies.
bool CheckRebuildMarker(AppContext& ctx, const QString& dirSynch);

}  // namespace shell
