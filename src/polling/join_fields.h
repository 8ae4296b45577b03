#pragma once

namespace polling {

// Field positions of a polling journal record, from 1 (the order of Work\Bd_Join.txt).
enum JoinField : int {
  jNum = 1,     // record number
  jGroup,       // group of the console's selection; "--" in polling mode 1
  jIdentif,     // corrector identifier; "--" in a group record
  jTypeMesk,    // model name
  jSerialNum,   // serial number
  jDateTime,    // when it was written
  jnRegWrkCh,   // polling mode as a number
  jsRegWrkCh,   // polling mode text
  jBegCh,       // start of the schedule row, "00:00:00" outside polling by time
  jEndCh,       // end of the schedule row
  jNumStrT,     // number of the schedule row, "0" outside polling by time
  jFlagModif,   // "0" by time, "2" else; "1" once the group's schedule changed
  jDateModif,   // time of writing "HH:mm:ss"
  jResult,      // result text
  jIdJoin,      // "1" device record, "2" group record, "0" the placeholder
  jComment,
  kJoinFieldCount = jComment
};

}  // namespace polling
