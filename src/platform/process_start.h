#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// Starts a program detached from this one, in its own folder; false when it could not start.
bool StartDetached(const QString& program, const QStringList& args = {});

}  // namespace platform
