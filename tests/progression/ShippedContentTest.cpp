/*
 * Checks the real content folder instead of invented records: it must load without a log line,
 * resolve its references, fill the tables named here and have texts for its terms in English and
 * Vietnamese. The catalogue is loaded once for the suite and shared through static pointers, so a
 * test that changed it would affect the others. The log lines of that load are kept beside it,
 * since it runs before any single test could listen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "progression/StaticData.h"
#include "progression/StaticDataCheck.h"

namespace swarmbreak {
namespace {

// The content the game ships with.
class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must exist before StaticData is built, because loading is when faults are logged. The lines
    // are copied out since the capture ends with this function.
    engine::LogCapture log;
    data_ = new StaticData(SWARMBREAK_CONTENT_DIR);
    loadLog_ = new std::vector<std::string>(log.Lines());
  }
  static void TearDownTestSuite() {
    delete data_;
    delete loadLog_;
  }
  static nlohmann::json Texts(const std::string& language) {
    std::ifstream in(std::string(SWARMBREAK_CONTENT_DIR) + "/i18n/" + language + ".json");
    // With exceptions turned off, a missing or malformed file gives a discarded value. That is not
    // an object, so the is_object checks catch it.
    return nlohmann::json::parse(in, nullptr, false);
  }
  static inline StaticData* data_ = nullptr;
  static inline std::vector<std::string>* loadLog_ = nullptr;
};

TEST_F(ShippedContent, LoadsWithoutAFaultAndEveryReferenceResolves) {
  // GoogleTest evaluates the streamed message on failure alone, so front() is not called on an
  // empty list.
  EXPECT_TRUE(loadLog_->empty()) << loadLog_->front();
  const auto faults = CheckStaticDataReferences(*data_);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_F(ShippedContent, EverySkillOfTheHeroHasARecord) {
  // STORM_S_TICK only names the hurricane's tick damage; it is not a skill of its own.
  for (const auto& member : EnumMembers<SkillName>::list) {
    if (member.value == SkillName::NONE || member.value == SkillName::STORM_S_TICK) continue;
    const SkillData* skill = data_->skillsData.GetSkill(member.value);
    ASSERT_NE(skill, nullptr) << member.name;
    // One description per level, so the list and maxLevel have to be changed together.
    EXPECT_EQ(static_cast<int>(skill->descriptionsLevelup.size()), skill->maxLevel) << member.name;
    EXPECT_FALSE(skill->spriteIcon.empty()) << member.name;
  }
  for (const SkillData* skill : data_->skillsData.Skills()) {
    if (skill->evolved) {
      EXPECT_FALSE(skill->requireLearns.empty()) << KeyText(skill->type);
    }
  }
}

TEST_F(ShippedContent, EveryTierSlotCurrencyAndChapterIsAuthored) {
  for (const auto& member : EnumMembers<Rarity>::list) EXPECT_NE(data_->raritiesData.GetData(member.value), nullptr);
  for (const auto& member : EnumMembers<ItemType>::list) {
    if (member.value == ItemType::NONE) continue;
    const SlotData* slot = data_->designsData.GetData(member.value);
    ASSERT_NE(slot, nullptr) << member.name;
    // A slot's design currency is numbered 79 above the slot's own type, so renumbering either
    // enum by itself breaks this.
    EXPECT_EQ(static_cast<int>(slot->designRequire), static_cast<int>(slot->type) + 79) << member.name;
    int items = 0, weapons = 0;
    for (const EquipmentData* equipment : data_->items.Equipments())
      if (equipment->slot == member.value && !equipment->isSuper) {
        ++items;
        // Adds 1 for an item that carries a skill. Ordinary weapons must all have one; other slots
        // may go without.
        weapons += equipment->passiveSkill != SkillName::NONE;
      }
    EXPECT_GE(items, 4) << member.name;
    if (member.value == ItemType::WEAPON) {
      EXPECT_EQ(weapons, items);
    }
  }
  for (Currency currency : {Currency::GOLD, Currency::GEM, Currency::STAMINA, Currency::DESIGN_WEAPON, Currency::DESIGN_BELT,
                            Currency::RANDOM_DESIGN, Currency::RANDOM_EQUIPMENT, Currency::TICKET_GACHA_BASIC})
    EXPECT_NE(data_->currenciesData.GetData(currency), nullptr);
  ASSERT_EQ(data_->levelsData.Chapters().size(), 3u);
  for (const ChapterLevelData* chapter : data_->levelsData.Chapters()) {
    EXPECT_FALSE(chapter->rewards.empty());
    EXPECT_FALSE(chapter->gameoverRewards.empty());
    EXPECT_FALSE(chapter->chapterChests.empty());
  }
  EXPECT_NE(data_->modeData.GetData(GameMode::CAMPAIGN), nullptr);
  EXPECT_NE(data_->gachaData.GetSystemData(GachaType::COMMON), nullptr);
  EXPECT_NE(data_->gachaData.GetDataItemShop(GachaType::PREMIUM), nullptr);
}

TEST_F(ShippedContent, EveryTermHasATextInBothLanguages) {
  const nlohmann::json english = Texts("en"), vietnamese = Texts("vi");
  ASSERT_TRUE(english.is_object());
  ASSERT_TRUE(vietnamese.is_object());
  for (const std::string& term : TermsOfStaticData(*data_)) {
    // contains has to come first: operator[] on a const object requires the key to be present.
    EXPECT_TRUE(english.contains(term) && !english[term].get<std::string>().empty()) << "en: " << term;
    EXPECT_TRUE(vietnamese.contains(term) && !vietnamese[term].get<std::string>().empty()) << "vi: " << term;
  }
}

}  // namespace
}  // namespace swarmbreak
