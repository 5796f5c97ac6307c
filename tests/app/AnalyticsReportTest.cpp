/*
 * Feeds a small hand-made event list to the analytics report and looks for the expected lines in
 * its text. The events are chosen so that wrong grouping, ordering or defaults would show up as a
 * wrong count.
 */
#include "app/AnalyticsReport.h"

#include <gtest/gtest.h>

namespace swarmbreak {
namespace {

TEST(AnalyticsReport, CountsRunsDeathsSkillsAndPurchases) {
  // Laser comes first both in the list and in the alphabet, so Shield can only lead the report by
  // its two picks.
  const std::vector<engine::AnalyticsEvent> events = {
      {"MISSION_STARTED_1 CHAPTER_NAME_Meadow", {{"chapter", 1}}},
      {"SKILL_PICKED", {{"skill", "Laser"}, {"chapter", 1}}},
      {"SKILL_PICKED", {{"skill", "Shield"}, {"chapter", 1}}},
      {"SKILL_PICKED", {{"skill", "Shield"}, {"chapter", 1}}},
      {"HERO_DIED", {{"minute", 3}, {"chapter", 1}}},
      {"MISSION_STARTED_1 CHAPTER_NAME_Meadow", {{"chapter", 1}}},
      {"MISSION_COMPLETED1 CHAPTER_NAME_Meadow", {{"chapter", 1}}},
      {"MISSION_STARTED_2 CHAPTER_NAME_Dunes", {{"chapter", 2}}},
      {"HERO_DIED", {{"minute", 3}, {"chapter", 2}}},
      {"ITEM_PURCHASED", {{"item", "Key"}, {"currency", "GOLD"}, {"price", 2147483647}}},
      // An event of an older build, without its parameters.
      {"HERO_DIED", nlohmann::json::object()},
  };
  const std::string report = AnalyticsReport(events);
  EXPECT_NE(report.find("chapter 1 Meadow"), std::string::npos) << report;
  EXPECT_NE(report.find("2 started, 1 cleared"), std::string::npos) << report;
  EXPECT_NE(report.find("1 started, 0 cleared"), std::string::npos) << report;
  // Deaths are added up over chapters: minute 3 in chapter 1 and minute 3 in chapter 2 make 2.
  EXPECT_NE(report.find("03:00-03:59  2"), std::string::npos) << report;
  // The death without parameters is still counted, under minute 0.
  EXPECT_NE(report.find("00:00-00:59  1"), std::string::npos) << report;
  EXPECT_LT(report.find("Shield"), report.find("Laser")) << "the most picked skill comes first\n" << report;
  // The price is the largest signed 32-bit number and must come out whole.
  EXPECT_NE(report.find("spent 2147483647 GOLD"), std::string::npos) << report;
}

}  // namespace
}  // namespace swarmbreak
