/*
 * Turns a log or outcome number into its Russian text; a number outside the table gives an empty
 * string.
 */
#include "poll_texts.h"

#include <array>
#include <string_view>

namespace polling {
namespace {

// The position is the number: 0 gives "контроль версии" and 20 the last entry, so an insertion
// would shift the texts after it.
constexpr std::array<std::u16string_view, 21> kPollStepTexts = {
    u"контроль версии", u"параметры прибора", u"часовой архив", u"суточный архив", u"месячный архив",
    u"аварийный архив", u"оперативный архив", u"запись параметров газа", u"коррекция текущего времени",
    u"архив вмешательств", u"мгновенные", u"служебный архив", u"нет связи с прибором", u"стоп",
    u"опрос завершен", u"нет пароля для коррекц. парам.", u"нет параметров газа",
    u"даты в комп.и приборе не равны", u"прерванный режим чтения", u"ном.выз.прибора не равен ном.в БД",
    u"стоп ожидание вызова",
};

}  // namespace

QString PollStepText(int index) {
  if (index < 0 || index >= int(kPollStepTexts.size())) return {};
  const auto t = kPollStepTexts[size_t(index)];
  // QChar has the layout of char16_t, and this constructor copies the characters.
  return QString(reinterpret_cast<const QChar*>(t.data()), qsizetype(t.size()));
}

}  // namespace polling
