#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The texts of a save to a text file, in the interface language: the question before an
// existing file is overwritten, and the message once it is written.
QString OverwriteQuestion(shell::AppContext& ctx, const QString& name);
QString RecordedMessage(shell::AppContext& ctx, const QString& name);

}  // namespace polling
