#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

constexpr int kQuizPages = 14;
constexpr qint64 kQuizFileSize = 14 * 528;      // 7,392 bytes
constexpr qint64 kQuizDecodeMinSize = 13 * 528;  // a shorter file is not decoded

// DirProg + "LastQuiz\lq_" + stem + ".prb".
QString LastQuizPath(const shell::AppContext& ctx, const QString& stem);
// The last-poll path that belongs to a page file "pb_<stem>.prb" (built from its stem).
QString LastQuizPathOfPageFile(const shell::AppContext& ctx, const QString& pageFilePath);
// Stem of a device of the current type with the given serial.
QString SerialStem(shell::AppContext& ctx, const QString& serial);

bool LastQuizExists(shell::AppContext& ctx, const QString& serial);
bool OpenLastQuiz(shell::AppContext& ctx, const QString& serial);
bool OpenLastQuizPath(shell::AppContext& ctx, const QString& path);
void CreateLastQuiz(shell::AppContext& ctx, const QString& serial);
void CloseLastQuiz(shell::AppContext& ctx);
bool ReadQuizPageChecked(shell::AppContext& ctx);
bool WriteQuizPage(shell::AppContext& ctx, const QByteArray& page);

int QuizFieldOffset(int n);
QByteArray BuildQuizHeader(shell::AppContext& ctx, int k, quint8 state);  // fields 0..10
QByteArray DefaultQuizPage(shell::AppContext& ctx, int k);
QByteArray StartFieldsText(shell::AppContext& ctx, int k);      // fields 11..13
QByteArray StartStopFieldsText(shell::AppContext& ctx, int k);  // fields 11..16
// LastQuizPage with the text laid over it from 1-based position p, and a new plain CRC.
QByteArray OverlayQuizPage(shell::AppContext& ctx, const QByteArray& text, int p);
void WriteQuizStart(shell::AppContext& ctx, quint8 state, int k);
void WriteQuizStartStop(shell::AppContext& ctx, quint8 state, int k);
void RefreshQuizHeaders(shell::AppContext& ctx);
void DecodeQuizPage(shell::AppContext& ctx, int k);
bool LoadLastQuiz(shell::AppContext& ctx, const QString& serial);
bool RdLastQuizByPrb(shell::AppContext& ctx, const QString& pageFilePath);
void LoadLastQuizSel(shell::AppContext& ctx);
void PrepLastQuizFile(shell::AppContext& ctx);
void SetupLastQuizGrid(shell::AppContext& ctx);
void FillLastQuizGrid(shell::AppContext& ctx);
QString QuizStateText(int state, int lang);

}  // namespace archives
