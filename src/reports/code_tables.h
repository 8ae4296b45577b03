#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace reports {

// The coded device parameters of the PLH line: pulse pick-up type (6 codes) and consumer
// category (3 codes), texts in the interface language. A code beyond its table gives the
// text of code 0.
QString PulseSensText(shell::AppContext& ctx, int code);
QString ConsumerCatText(shell::AppContext& ctx, int code);
// The 4-byte device field of a text: the code of the first table text equal to it once
// blanks are removed on both sides, then three zero bytes; params::BadValue() when none is,
// so that the write refuses it.
QByteArray EncPulseSensType(shell::AppContext& ctx, const QString& text);
QByteArray EncConsumerCat(shell::AppContext& ctx, const QString& text);

// The 65 meter models of the PLH meter list, in order (repeated names are kept).
const QStringList& PlhMeterList();

}  // namespace reports
