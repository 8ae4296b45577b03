#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "mirrored_file.h"

namespace shell {
class AppContext;
}

namespace archives {

// The one open page file and the step state of the loaders that read it.
struct PageFileState {
  std::unique_ptr<MirroredFile> PageFile;
  quint8 PageFileOpen = 0;
  QByteArray RawPageNewC;  // last page read: 528 bytes when whole, else empty
  quint32 FileStep = 0;
  quint8 FileStepDone = 0;
  quint8 LoadArcIdx = 0;
  quint16 LoadPageNo = 0;
  quint16 LoadLastPage = 0;
};

// DirProg + "EEx_NewC\pb_" + stem + ".prb".
QString PageFilePath(const shell::AppContext& ctx, const QString& stem);
// Stem of the current device: the device type code and dSerN left-padded with "0" to 6.
QString DeviceStem(shell::AppContext& ctx);

// Creates the current device's page file whole (2334 no-information pages, through a
// temporary file and a rename) and leaves it open. False when it cannot be made.
bool CreatePageFile(shell::AppContext& ctx);
// Makes the current device's page file exist and be open; reseals page 2332.
bool OpenDevPageFile(shell::AppContext& ctx);
// Opens an existing page file for reading and writing.
bool OpenPageFile(shell::AppContext& ctx, const QString& path);
void ClosePageFile(shell::AppContext& ctx);

// Positions the open page file at page n; false when none is open.
bool SeekPage(shell::AppContext& ctx, int n);
// Reads 528 bytes at the current position into RawPageNewC; true for a valid device page.
bool ReadPageChecked(shell::AppContext& ctx);
// ReadPageChecked with the plain CRC and no text test.
bool ReadPagePlainChecked(shell::AppContext& ctx);
// SeekPage(n), then ReadPageChecked; false without a read when no file is open.
bool ReadPageAt(shell::AppContext& ctx, int n);
// Reads pages first..last one after the other as ReadPageAt does, as long as each is a whole
// page with a no-data head (which no read takes): the count read, RawPageNewC then the last of
// them and the file positioned past it. 0 leaves everything as it was.
int ReadNoDataPages(shell::AppContext& ctx, int first, int last);
// Writes the page at the current position; true when every byte was written.
bool WritePage(shell::AppContext& ctx, const QByteArray& page);
// Writes the page at the link's CurPageNo (the page last requested) while a page file is open.
void WriteCurPage(shell::AppContext& ctx, const QByteArray& page);

}  // namespace archives
