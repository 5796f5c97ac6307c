/*
 * Checks a reward row that shows a frame, an icon and an amount in short form. Init stores the
 * amount and writes the label; Multiply rewrites only the label from the stored amount, so
 * repeated calls do not build up.
 */
#include "battle/ItemRewardFinishGame.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

class ItemRewardFinishGameTest : public engine::testing::TestWorld {
 protected:
  ItemRewardFinishGameTest() {
    engine::Entity* e = world.CreateEntity("Row");
    row = e->AddComponent<ItemRewardFinishGame>();
    // The test supplies the row's three parts itself and wires them by hand, before Init writes to
    // them.
    row->imgRarity = world.CreateEntity("Frame", e)->AddComponent<engine::Image>();
    row->imgIcon = world.CreateEntity("Icon", e)->AddComponent<engine::Image>();
    row->tmpCount = world.CreateEntity("Count", e)->AddComponent<engine::Label>();
  }
  ItemRewardFinishGame* row = nullptr;
};

TEST_F(ItemRewardFinishGameTest, ShowsTheAmountShortAndMultipliedWithoutChangingIt) {
  row->Init("frame_rarity_rare", "icon_currency_gem", 1500);
  EXPECT_EQ(row->imgRarity->sprite, "frame_rarity_rare");
  EXPECT_EQ(row->imgIcon->sprite, "icon_currency_gem");

  struct Case {
    int64_t count;
    const char* shown;
    const char* tripled;
  };
  // Below a thousand the number is shown whole. Above, two decimals are kept unless both are zero:
  // 1500 gives x1.50K, but 2005 gives x2K. Tripled, 2005 is 6015 and shows as x6.01K, not x6.02K.
  const Case cases[] = {{1500, "x1.50K", "x4.50K"}, {950, "x950", "x2.85K"}, {2005, "x2K", "x6.01K"},
                        {3000000, "x3M", "x9M"},    {300, "x300", "x900"}};
  for (const Case& c : cases) {
    row->Init("", "", c.count);
    EXPECT_EQ(row->tmpCount->text, c.shown);
    row->Multiply(3);
    EXPECT_EQ(row->tmpCount->text, c.tripled) << c.count;
    // Multiplying the shown value again would give nine times the amount; 300 must stay at x900.
    row->Multiply(3);
    EXPECT_EQ(row->tmpCount->text, c.tripled) << "the stored amount is not multiplied";
    EXPECT_EQ(row->count(), c.count);
  }
}

}  // namespace
}  // namespace swarmbreak
