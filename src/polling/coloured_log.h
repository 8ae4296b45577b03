#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include "archives/paged/rs_newc_record.h"

namespace polling {

using archives::LogColour;

struct ColouredLine {
  LogColour colour = LogColour::Black;
  int pointSize = 8;
  QString text;
};

// A rich-text log window as a model: its lines in order, each with its colour and size in
// the log font.
class ColouredLog : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kFont = "Courier New";

  const QList<ColouredLine>& Lines() const { return lines_; }
  int LineCount() const { return int(lines_.size()); }
  void Append(const ColouredLine& line);
  void Clear();

  // The start-up check found a small screen: lines are set a point smaller.
  bool smallFont = false;

 signals:
  void Appended(const ColouredLine& line);
  void Cleared();

 private:
  QList<ColouredLine> lines_;
};

// `AppendColoredLine`: the text as new lines at the end of the log, in the colour, 8 points
// (7 with smallFont), each numero sign shown as "N".
void AppendColoredLine(ColouredLog& log, const QString& text, LogColour colour);

}  // namespace polling
