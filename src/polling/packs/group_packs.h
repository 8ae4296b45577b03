#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace polling {

// The group file of a group's display name through Group\name_G.000: field 2 of the first line
// whose field 3 equals the name once every blank is removed from both (case and every other
// character count); empty when there is no such line or no index.
QString GrFileOfName(shell::AppContext& ctx, const QString& name);

// The folder name a group's packs are saved in below Mail_BD\: the group name with every
// character no file name may hold ("\", "/", ":", "*", "?", '"', "<", ">", "|", control
// characters) replaced by "_", so the folder is one level below Mail_BD\ whatever the name.
QString GroupPackFolderName(const QString& groupName);
// DirProg + "Mail_BD\" + GroupPackFolderName + "\".
QString GroupPackDirOf(shell::AppContext& ctx, const QString& groupName);

// The names of the folder's *.qbd files, case ignored, in name order.
QStringList ListPackFiles(const QString& folder);
// The first ticked item from `from` on; -1 when there is none.
int NextCheckedPack(const QList<bool>& ticked, int from);

}  // namespace polling
