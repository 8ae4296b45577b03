#pragma once
#include <QString>
#include <functional>

#include "pack_format.h"

namespace polling {

// A member callback: source path, target path; true when the target was made.
using PackMemberCodec = std::function<bool(const QString& source, const QString& target)>;

// Writes the pack of every file below the folder (ListFilesTree order). The pack is written
// beside its place and renamed over it at the end, so a failure leaves any old pack as it
// was. Refuses a folder holding a name longer than 999 bytes or not in code page 1251.
bool PackFolder(const QString& folder, const QString& packPath, const PackMemberCodec& compress,
                PackFault* fault = nullptr);

// Recreates the members below the folder. The whole pack is checked first (ReadPackLayout)
// and every member is expanded into a staging folder beside the target; only when all of
// them came out whole are they moved into place, replacing files of the same name. A pack
// refused for any reason writes nothing below the folder.
bool UnpackFolder(const QString& folder, const QString& packPath, const PackMemberCodec& expand,
                  PackFault* fault = nullptr);

}  // namespace polling
