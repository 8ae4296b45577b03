#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// Templates (*.tmw) of the editor: the 21 header fields as "1$" lines, then the cells of
// SG_AnS as "2$" lines and of SG_DiS as "3$" lines, row by row from row 1, columns 1.. .

// The file a template is saved under: the chosen name with the extension of its file-name
// part (from its first ".") replaced by ".tmw"; empty for an empty name.
QString TemplateTarget(const QString& chosen);
// Saves the editor's fields under TemplateTarget(chosen). An existing file is replaced only
// when the person agrees; a file that cannot be written is reported. True when written.
bool SaveTemplate(shell::AppContext& ctx, TmRecord& tm, const QString& chosen);
// Loads a template: runs of blanks become one blank, the value starts at the third
// character, "1", "2" and "3" lines fill the next header field or grid cell; other lines and
// lines past the last field or cell are skipped. A missing file changes nothing.
void LoadTemplate(TmRecord& tm, const QString& path);

}  // namespace devices
