// A tester's run: every tap chain played on the punch and kick zones of the fight scene's real
// fighter, with the codes, the body's states and the hitbox enters written to the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "tests/fighter/normals_fixture.h"

namespace {
// The body's states with repeats folded: "P_LP P_MP P_HP Pidle".
std::string States(const std::vector<std::string>& trace) {
  std::vector<std::string> folded;
  for (const std::string& s : trace) {
    if (folded.empty() || folded.back() != s) folded.push_back(s);
  }
  return Join(folded);
}

class ZonesScenarioTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ZonesScenarioTest, TapsOnTheZonesPlayTheChain) {
  const ChainCase& c = GetParam();
  NormalsFixture f(NormalsSceneOptions{.withTouchZones = true});
  const int kicksBefore = f.player().kicksPracticed;
  f.PlayOnZones(c.taps);
  engine::Log::Info(std::string("chain ") + c.name + ": codes " + Join(f.Codes()) + "; states " +
                    States(f.trace()) + "; hits " + Join(f.EnterTags()));
  EXPECT_EQ(Join(f.Codes()), c.codes) << States(f.trace());
  EXPECT_EQ(Join(f.EnterTags()), c.tags);
  EXPECT_EQ(f.player().kicksPracticed - kicksBefore, c.kicks);
  EXPECT_TRUE(f.lockstep());
}

INSTANTIATE_TEST_SUITE_P(Normals, ZonesScenarioTest, ::testing::ValuesIn(TapChains()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
