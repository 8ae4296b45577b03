#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace archives {

// Pieces the step machines of the paged-memory reads share.

// Requests a page: its address as a new request in frame mode 1. False when nothing went out.
bool RequestPage(shell::AppContext& ctx, quint16 page);
bool PageAnswered(shell::AppContext& ctx);  // ReplyOkNewP
bool PageTimedOut(shell::AppContext& ctx);  // three time-outs of the request in flight
bool AnyPortError(shell::AppContext& ctx);  // a link error flag is set
// The running edition serves the identified device (the sub-type taken when it decides).
bool DeviceFitsEdition(shell::AppContext& ctx);
// The "not supported" box of the edition's program file.
QString NotSupportedText(shell::AppContext& ctx);
// The page file of the device in hand cannot be opened or created: the log line, and the
// error text naming the file that ends the read.
QString PageFileFailed(shell::AppContext& ctx);
// ClearParamTable, ResetParTableNewC and the device's page file opened for reading.
void OpenStoredPages(shell::AppContext& ctx);
// The first pages read back from the page file: identification (page 0), current values,
// clock, pointers and the last-poll file (page 4), parameters (page 1), EIC line (page 2).
void DecodeStoredIdent(shell::AppContext& ctx);
// The end of a page read: the progress bar stops and FileStepDone is set; with an error,
// its text is kept as the exchange error and shown.
void EndPageRead(shell::AppContext& ctx);
void FailPageRead(shell::AppContext& ctx, const QString& text);
// State 0 of the page reads over the corrector port: the first page asked for is 0, and
// unless the link goes through a modem the port is set up, whose failure ends the read
// (false). Then state 30 when a link error flag is set, else 1.
bool StartPageRead(shell::AppContext& ctx, qint32& state);

// How a first-pages read asks for pages and ends on the ways its states 1 to 5 can fail.
struct FirstPagesPlan {
  std::function<bool(quint16 page)> ask;  // the request of one page went out
  qint32 failState = 30;                  // no answer, a short page 0, a request not sent
  qint32 emptyState = -1;                 // an empty page 0 (the memory unit), -1: no such case
  std::function<bool()> refuse;           // the identified device is not served...
  qint32 refuseState = 50;                // ...then this state
  // The page file cannot be opened or created: ends the read, gives the next state.
  std::function<qint32()> pageFileFailed;
};
// States 1 to 5 of the first-pages reads, one per call: page 0 asked for and identified,
// the device's page file opened and page 0 written, then pages 1 to 4 (a short answer
// leaves its page as it was), the file closed and state 6. False for other states.
bool StepFirstPages(shell::AppContext& ctx, qint32& state, const FirstPagesPlan& plan);
// States 6 to 8 of the first-pages reads, one per call: the stored pages opened, then the
// identification and the current parameters decoded from them. False for other states.
bool StepDecodeStoredPages(shell::AppContext& ctx, qint32& state);
void DecodeStoredCurPars(shell::AppContext& ctx);
void DecodeStoredParams(shell::AppContext& ctx);
void DecodeStoredEic(shell::AppContext& ctx);

// Runs `step` until `done` answers true, letting the event loop run after every 20 steps, and
// waiting for the next event after a step that only waited or (pumpEveryStep) before every
// step. The steps run are counted.
void RunStepLoop(shell::AppContext& ctx, const std::function<void()>& step, const std::function<bool()>& done,
                 bool pumpEveryStep = false);

}  // namespace archives
