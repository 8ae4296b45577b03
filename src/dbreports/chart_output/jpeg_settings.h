#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// LoadJpegQuality: the first line of Work\Compr.000 as a whole number becomes the chart JPEG
// quality when it is 5..100; anything else, or no file, leaves the quality as it is.
void LoadJpegQuality(shell::AppContext& ctx);
// SaveJpegQuality: Work\Compr.000 anew with the spin's text as its one line; a file that
// cannot be written is reported with its path, and false.
bool SaveJpegQuality(shell::AppContext& ctx, const QString& spinText);

// The file a chosen snapshot name saves to: the file-name part with the extension ".jpg",
// given once ("x" and "x.jpg" both "x.jpg"); the folders stay as chosen ("a.b/x" ->
// "a.b/x.jpg"). Empty for an empty name.
QString JpegTargetName(const QString& chosen);

}  // namespace dbreports
