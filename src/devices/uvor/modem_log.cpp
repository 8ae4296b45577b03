/*
 * Turns the raw modem stream into reports for the monitor's log. SplitModLines cuts the bytes into
 * lines and keeps them without blanks in a bounded table; the error and event scans then search
 * that whole table for fixed patterns. Each scan returns at its first pattern that is found and
 * not yet reported, so a caller repeats it until the answer is empty. The flags of reported
 * patterns stay set until ModLogState::Clear.
 */
#include "modem_log.h"

#include "shell/caption_tables.h"
#include "shell/codec1251.h"
#include "shell/text_clean.h"
#include "uvor_caps.h"

namespace devices {
namespace {

// Value lines and the modem-on event share kind 4.
constexpr int kKindEventOn = 4, kKindEvent = 3, kKindValue = 4, kKindError = 5;

// Patterns carry no blanks because the stored lines have none: "+CPIN: NOT READY" is searched as
// "+CPIN:NOTREADY". The index also selects the text row and the flag in ModErrSeen, so a new
// pattern needs all three extended.
constexpr const char* kErrPatterns[] = {"ERROR", "+CPIN:NOT", "CONNECTFAIL", "TCPCLOSED", "CLOSED"};
constexpr std::u16string_view kErrTexts[] = {
    u"ПОМИЛКА ВИКОНАННЯ КОМАНДИ", u"ОШИБКА ВЫПОЛНЕНИЯ КОМАНДЫ", u"COMMAND EXECUTION ERROR",
    u"ПОМИЛКА SIM КАРТКИ", u"ОШИБКА SIM КАРТЫ", u"SIM CARD ERROR",
    u"ПОМИЛКА З'ЄДНАННЯ З СЕРВЕРОМ", u"ОШИБКА СОЕДИНЕНИЯ С СЕРВЕРОМ", u"SERVER CONNECTION ERROR",
    u"ПОМИЛКА З'ЄДНАННЯ З СЕРВЕРОМ", u"ОШИБКА СОЕДИНЕНИЯ С СЕРВЕРОМ", u"SERVER CONNECTION ERROR",
    u"ПОМИЛКА ПЕРЕДАЧІ ДАНИХ НА СЕРВЕР", u"ОШИБКА ПЕРЕДАЧИ ДАННЫХ НА СЕРВЕР", u"SERVER DATA TRANSFER ERROR",
};
const shell::Lang3Table ErrTexts{kErrTexts};

// The order must match kEvPatterns, the rows of kEvTexts and the flags of ModEvSeen.
enum Event : int { kReady, kCallReady, kCsq, kCnum, kCstt, kCipStart, kConnectOk, kCloseOk };
constexpr const char* kEvPatterns[] = {"+CPIN:READY", "CallReady", "+CSQ:", "+CNUM:", "AT+CSTT", "AT+CIPSTART", "CONNECTOK", "CLOSEOK"};
constexpr std::u16string_view kEvTexts[] = {
    u"Модем УВІМК", u"Модем ВКЛ", u"Modem ON",
    u"Модем УВІМК", u"Модем ВКЛ", u"Modem ON",
    u"Рівень сигналу", u"Уровень сигнала", u"Signal level",
    u"Телефон", u"Телефон", u"Phone",
    u"APN", u"APN", u"APN",
    u"Сервер", u"Сервер", u"Server",
    u"З'єднання з сервером встановлено", u"Соединение с сервером установлено", u"Connection to the server established",
    u"Розрив з'єднання", u"Разрыв соединения", u"Connection closed",
};
const shell::Lang3Table EvTexts{kEvTexts};

// The first match in a line wins, so a longer command must stand before one it contains. With
// "AT+CREG" ahead of "AT+CREG?", the query would get the wrong description.
constexpr const char* kAtCmds[] = {"AT+CSQ", "AT+GSMBUSY", "AT+CNUM", "AT+GSN", "AT+CREG?", "AT+CGATT?",
                                   "AT+CGATT=1", "AT+CSTT=", "AT+CIICR", "AT+CIFSR", "AT+CIPSTART=",
                                   "AT+CIPSEND", "AT+COPS", "AT+CREG", "AT+CUSD", "AT+IFC"};
constexpr std::u16string_view kAtTexts[] = {
    u"рівень сигналу", u"уровень сигнала", u"signal level",
    u"заборонити всі вхідні дзвінки", u"запретить все входящие звонки", u"refuse all incoming calls",
    u"номер телефону", u"номер телефона", u"phone number",
    u"запит IMEI", u"запрос IMEI", u"IMEI request",
    u"чи зареєстровані ми в мережі", u"зарегистрированы ли мы в сети", u"are we registered in the network",
    u"контроль підключення до послуги GPRS", u"контроль подключения к услуге GPRS", u"GPRS service attachment check",
    u"підключення до GPRS", u"подключение к GPRS", u"GPRS attach",
    u"задати точку доступу", u"задать точку доступа", u"set the access point",
    u"запит на отримання IP", u"запрос на получение IP", u"IP address request",
    u"запит власного IP", u"запрос собственного IP", u"own IP request",
    u"встановлення TCP-з'єднання з сервером", u"установка TCP-соединения с сервером", u"TCP connection to the server",
    u"кількість переданих", u"кол-во передаваемых", u"count of bytes sent",
    u"запит інформації про оператора", u"запрос информации о операторе", u"operator information request",
    u"запит типу реєстрації мережі", u"запрос типа регистрации сети", u"network registration type request",
    u"USSD запит", u"USSD запрос", u"USSD request",
    u"налаштування передачі", u"настройка передачи", u"flow control set-up",
};
const shell::Lang3Table AtTexts{kAtTexts};

constexpr int kRowSignal = 6, kRowPhone = 7, kRowServer = 8, kRowPort = 9;

QString Quoted(const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); }

// The text between the n-th and the (n+1)-th double quote (counted from 1).
QString BetweenQuotes(const QString& s, int n) {
  qsizetype at = -1;
  // Single quotes marks are counted, not pairs, so odd numbers lead into the quoted values. In
  // AT+CIPSTART="TCP","host","80" n = 1 gives TCP, n = 3 gives host and n = 5 gives 80. Too few
  // marks give an empty text.
  for (int i = 0; i < n; ++i) {
    at = s.indexOf(QLatin1Char('"'), at + 1);
    if (at < 0) return {};
  }
  const qsizetype end = s.indexOf(QLatin1Char('"'), at + 1);
  return end < 0 ? QString() : s.mid(at + 1, end - at - 1);
}

QString DigitsOnly(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c.isDigit()) out += c;
  return out;
}

QList<ModLogLine> EventValue(ModLogState& st, int ev, const QString& tail, int lang) {
  switch (ev) {
    case kCsq: {
      // Takes the number between colon and comma: "+CSQ:17,0" gives 17. Without a comma the length
      // is -1, which takes the rest of the line.
      const qsizetype colon = tail.indexOf(QLatin1Char(':'));
      const qsizetype comma = tail.indexOf(QLatin1Char(','), colon + 1);
      const QString digits = DigitsOnly(tail.mid(colon + 1, comma < 0 ? -1 : comma - colon - 1));
      return {{kKindValue, CapTabContrMod.Text(kRowSignal, lang) + Quoted(digits)}};
    }
    case kCnum: return {{kKindValue, CapTabContrMod.Text(kRowPhone, lang) + Quoted(DigitsOnly(BetweenQuotes(tail, 3)))}};
    case kCstt: return {{kKindValue, QStringLiteral("APN - ") + Quoted(BetweenQuotes(tail, 1))}};
    case kCipStart:
      st.ModPortText = BetweenQuotes(tail, 5);
      return {{kKindValue, CapTabContrMod.Text(kRowServer, lang) + Quoted(BetweenQuotes(tail, 3))},
              {kKindValue, CapTabContrMod.Text(kRowPort, lang) + Quoted(st.ModPortText)}};
    // Leaves a flag in the state and adds no value line; the event's own text is still reported.
    case kCloseOk: st.ModCloseFound = true; return {};
    default: return {};
  }
}

}  // namespace

void ModLogState::Clear() { *this = ModLogState{}; }

QStringList SplitModLines(ModLogState& st, const QByteArray& chunk) {
  static const QByteArray crlf("\r\n");
  QByteArray& acc = st.ModLogAcc;
  acc += chunk;
  QStringList found;
  // All three are offsets into acc: where the search goes on, where the open line starts, and the
  // end of the last finished line. "\\r\\nOK\\r\\n" opens a line at 2, closes it at 4 and sets cut
  // to 6. The CR LF that closes one line also opens the next.
  qsizetype base = 0, lineStart = -1, cut = -1;
  bool open = false;
  for (qsizetype at = acc.indexOf(crlf, base); at >= 0; at = acc.indexOf(crlf, base)) {
    // Two CR LF in a row give at == base, so no empty line is taken and the second pair merely
    // moves the start.
    if (open && at != base) {
      const QString line = shell::DropCtrlChars(shell::FromCp1251(acc.mid(lineStart, at - lineStart)));
      if (!line.isEmpty()) found << line;
      cut = at + 2;
    } else if (at + 2 == acc.size()) {
      break;  // a CR LF that ends the text leaves no line open
    }
    open = true;
    lineStart = base = at + 2;
  }
  // Trimmed after the loop, since removing bytes earlier would shift the offsets in use. Finished
  // lines leave the buffer here and are not cut again with the next chunk; without one, everything
  // stays.
  if (cut >= 0) acc.remove(0, cut);
  for (const QString& line : found) {
    QString packed = line;
    packed.remove(QLatin1Char(' '));
    // Removing the oldest line before the append keeps the table at 300 lines at most, so the
    // count fits its 16 bits.
    if (st.ModLineTab.size() == ModLogState::kMaxLines) st.ModLineTab.removeFirst();
    st.ModLineTab << packed;
    st.ModLineCount = quint16(st.ModLineTab.size());
  }
  return found;
}

QString FindLastAtCmd(const ModLogState& st, int lang) {
  // Goes from the newest line back, so the latest command is described even when older ones are
  // still stored.
  for (qsizetype i = st.ModLineTab.size() - 1; i >= 0; --i)
    for (int k = 0; k < int(std::size(kAtCmds)); ++k)
      if (st.ModLineTab[i].contains(QLatin1String(kAtCmds[k]))) return AtTexts.Text(k, lang);
  return {};
}

QList<ModLogLine> ScanModErrors(ModLogState& st, int lang) {
  for (int k = 0; k < int(std::size(kErrPatterns)); ++k) {
    // A pattern already reported is passed over although its line is still in the table; otherwise
    // every call would report it again.
    if (st.ModErrSeen[size_t(k)]) continue;
    for (const QString& line : st.ModLineTab) {
      if (!line.contains(QLatin1String(kErrPatterns[k]))) continue;
      st.ModErrSeen[size_t(k)] = true;
      st.ModErrorFound = true;
      QList<ModLogLine> out{{kKindError, ErrTexts.Text(k, lang)}};
      // Index 0 is the plain "ERROR", which does not say what failed, so the last command found is
      // added as a second line.
      if (k == 0) {
        const QString cmd = FindLastAtCmd(st, lang);
        if (!cmd.isEmpty()) out << ModLogLine{kKindError, cmd};
      }
      return out;
    }
  }
  return {};
}

QList<ModLogLine> ScanModEvents(ModLogState& st, int lang) {
  for (int k = 0; k < int(std::size(kEvPatterns)); ++k) {
    if (st.ModEvSeen[size_t(k)]) continue;
    const QLatin1String pattern(kEvPatterns[k]);
    for (const QString& line : st.ModLineTab) {
      const qsizetype at = line.indexOf(pattern);
      if (at < 0) continue;
      st.ModEvSeen[size_t(k)] = true;
      // Both patterns mean that the modem is on, so either one marks both as seen and the message
      // appears once.
      if (k == kReady || k == kCallReady) st.ModEvSeen[kReady] = st.ModEvSeen[kCallReady] = true;
      QList<ModLogLine> out{{k == kReady || k == kCallReady ? kKindEventOn : kKindEvent, EvTexts.Text(k, lang)}};
      // The tail starts at the pattern, so a colon or quote earlier in the line cannot upset the
      // value search.
      out << EventValue(st, k, line.mid(at), lang);
      return out;
    }
  }
  return {};
}

}  // namespace devices
