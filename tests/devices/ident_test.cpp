#include <gtest/gtest.h>

#include "devices/uvor/ident_check.h"
#include "devices/uvor/qzm_state.h"

namespace {

using devices::QzmState;

// The identification reply as the reply check leaves it: the text is both the payload and the
// version text.
QzmState Identified(const QByteArray& text, QList<QByteArray> related = {}) {
  QzmState s;
  s.RxDataQZM = text;
  s.VersionTextQZM = text;
  s.RelatedKindTags = std::move(related);
  return s;
}

TEST(UvorIdent, TagModelAndVersion) {
  struct Case {
    const char* text;
    QList<QByteArray> related;
    bool passes;
    int model, version, relKind;
  };
  const Case cases[] = {
      {"uVoU-52.13", {}, true, 52, 13, 0},
      {"uVoU-52.1", {}, false, 0, 0, 0},    // nine characters: too short although tagged
      {"xVoU-52.13", {}, false, 0, 0, 0},   // no known tag
      {"uVoU-5a.1b", {}, true, 0, 0, 0},    // pairs that are no numbers give 0
      {"kRsT-07.45", {"kRsT"}, true, 7, 45, 1},
      {"uVo kRsT-3.20", {"kRsT"}, true, 0, 0, 1},  // both tags: the related kind decides
      {"kRsT-07.45", {"mAbc"}, false, 0, 0, 0},
      {"kRsTmAbc9", {"kRsT", "mAbc"}, false, 0, 0, 1},  // tagged but too short to parse
  };
  for (const Case& c : cases) {
    QzmState s = Identified(c.text, c.related);
    EXPECT_EQ(devices::CheckIdentQZM(s), c.passes) << c.text;
    EXPECT_EQ(s.IdModelNo, c.model) << c.text;
    EXPECT_EQ(s.IdVersionNo, c.version) << c.text;
    EXPECT_EQ(s.RelKindFlag, c.relKind) << c.text;
  }
}

TEST(UvorIdent, AFailedParseLeavesTheNumbersOfTheLastOne) {
  QzmState s = Identified("uVoU-52.13");
  ASSERT_TRUE(devices::CheckIdentQZM(s));
  s.RxDataQZM = "uVoU-9.1";
  EXPECT_FALSE(devices::CheckIdentQZM(s));
  EXPECT_EQ(s.IdModelNo, 52);
  EXPECT_EQ(s.IdVersionNo, 13);
}

TEST(UvorIdent, Gates) {
  struct Case {
    const char* text;
    int tmRow17, simWrite, permQuery;
  };
  const Case cases[] = {
      {"uVoU-01.58", 1, 0, 1},  // M1 V58 from a uVor
      {"uVoU-01.57", 0, 0, 0},
      {"uVoU-01.62", 1, 1, 1},
      {"bRel-01.48", 1, 1, 1},  // M1 V48 of a related kind; "b" asks for the permission
      {"gRel-01.48", 1, 1, 0},
      {"gRel-01.47", 0, 0, 0},
      {"uVoU-02.57", 1, 0, 0},
      {"uVoU-02.60", 1, 1, 0},
      {"uVoU-03.35", 1, 0, 0},
      {"uVoU-03.40", 1, 1, 0},
      {"uVoU-04.07", 1, 0, 0},
      {"uVoU-04.08", 1, 1, 0},
      {"uVoU-09.10", 1, 0, 0},
      {"uVoU-09.12", 1, 1, 0},
      {"uVoU-05.99", 0, 0, 0},
  };
  for (const Case& c : cases) {
    QzmState s = Identified(c.text, {"bRel", "gRel"});
    s.PermWrQZM = 2;
    devices::CheckIdentQZM(s);
    EXPECT_EQ(s.TmRow17On, c.tmRow17) << c.text;
    EXPECT_EQ(s.SimWriteOn, c.simWrite) << c.text;
    EXPECT_EQ(s.PermQueryOn, c.permQuery) << c.text;
    EXPECT_EQ(s.PermWrQZM, 0) << c.text;
  }
}

}  // namespace
