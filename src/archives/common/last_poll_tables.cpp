#include "last_poll_state.h"

namespace archives {

namespace {
// Per data-set code: SG_ArcLG row and ArcPointers index (-1 none).
constexpr int kGridRow[kDataSets] = {-1, -1, 1, 2, 3, 4, 7, -1, -1, 6, -1, 8, 5, -1};
constexpr int kPtrIndex[kDataSets] = {0, -1, 2, 5, 6, 8, 3, -1, -1, 4, -1, 7, 1, -1};
}  // namespace

int DataSetGridRow(int code) { return code >= 0 && code < kDataSets ? kGridRow[code] : -1; }
int DataSetPointerIndex(int code) { return code >= 0 && code < kDataSets ? kPtrIndex[code] : -1; }

}  // namespace archives
