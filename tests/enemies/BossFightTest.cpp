/*
 * Plays a short campaign chapter with the real managers and checks that the run clock stops while
 * a boss is alive. The fixture resets the shared singletons, points the libraries at their content
 * and only then creates the managers and the hero. Listeners stamp the boss and finish events with
 * the run clock, and the test compares those stamps with the clock before, during and after the
 * fight.
 */
#include <gtest/gtest.h>

#include "battle/BattleComponents.h"
#include "battle/InGameManager.h"
#include "battle/SpawnerManager.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/GameModeEnums.h"
#include "common/StringConst.h"
#include "enemies/BirdCage.h"
#include "enemies/BossCharacter.h"
#include "enemies/EnemyComponents.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/MemoryStore.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {
namespace {

// The shipped golem in a six-second chapter of its own, with the run manager
// keeping the run clock.
class BossFightTest : public engine::testing::TestWorld {
 protected:
  // Only the game's records come from this folder; templates, rigs and particles are read from the
  // shipped content.
  static constexpr const char* Root = SWARMBREAK_CONTENT_DIR "/../tests/enemies/fixtures/BossChapter";

  BossFightTest() {
    GameConfigData::Reset();
    GameData::Reset();
    InGameManager::Reset();
    SpawnerManager::Reset();
    engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
    // Templates name their layer as text. The lookup turns it into a number and returns false for
    // a name the layer table does not know, so the table is loaded first.
    engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
      layer = engine::Layers::NameToLayer(name);
      return layer >= 0;
    });
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    RegisterBattleComponents();
    RegisterEnemyComponents();
    engine::TemplateLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/Resources");
    engine::RigLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/rigs");
    engine::ParticleLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/particles");
    // The game data is given pointers to two members of this fixture, which is why the destructor
    // has to detach them.
    GameData::UseSources({&store, &clock, Root});
    GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
    GameDynamicData::SelectChapterLevel = 1;
    manager = world.CreateEntity("InGameManager")->AddComponent<InGameManager>();
    hero = world.CreateEntity("Hero");
    hero->SetTag(std::string(StringConst::TAG_PLAYER));
    spawner = world.CreateEntity("SpawnerManager")->AddComponent<SpawnerManager>();
    spawner->prefabBirdCage = engine::TemplateRef("Props/BirdCage");
    // Registered after the manager exists, since the callback reads its clock. Using the fixture
    // as the key lets the destructor remove all three listeners in one call.
    for (EventID id : {EventID::BOSS_APPEAR, EventID::BOSS_DIE, EventID::CAMPAIGN_FINISH})
      EventDispatcher::Instance().RegisterListener(id, this, [this, id](engine::Component*, const EventParam&) {
        posted.push_back({id, manager->TotalTimePlay});
      });
  }
  ~BossFightTest() override {
    EventDispatcher::Instance().RemoveListeners(this);
    engine::TemplateLibrary::Instance().Clear();
    engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
    engine::Layers::Reset();
    GameDynamicData::BirdCage = nullptr;
    // The store and the clock go with this test.
    GameData::UseSources({});
  }

  // Searches the spawned opponents and skips those without a boss component; null when no boss is
  // on the field.
  BossCharacter* Boss() {
    for (engine::Entity* e : world.System<engine::PoolManager>().Spawned(StringConst::POOL_OPPONENT_NAME))
      if (auto* boss = e->GetComponent<BossCharacter>()) return boss;
    return nullptr;
  }
  // Gives the run time of the first such event, or -1 if it was never posted. An upper bound alone
  // would therefore pass for a missing event, so the test checks a lower bound first.
  float When(EventID id) const {
    for (const auto& [event, at] : posted)
      if (event == id) return at;
    return -1;
  }

  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  InGameManager* manager = nullptr;
  SpawnerManager* spawner = nullptr;
  engine::Entity* hero = nullptr;
  std::vector<std::pair<EventID, float>> posted;
};

TEST_F(BossFightTest, TheRunClockStandsStillFromTheBosssAppearanceToItsDeath) {
  Advance(7);
  BossCharacter* boss = Boss();
  ASSERT_NE(boss, nullptr);
  ASSERT_GE(When(EventID::BOSS_APPEAR), 2.0f);
  EXPECT_LT(When(EventID::BOSS_APPEAR), 3.1f);
  // The boss took its hit points from the record, and its cage stands round it.
  EXPECT_EQ(boss->HpMax(), 50);
  ASSERT_NE(GameDynamicData::BirdCage, nullptr);
  EXPECT_TRUE(GameDynamicData::BirdCage->ValidPos(boss->transform().position()));
  const float held = manager->TotalTimePlay;
  EXPECT_FLOAT_EQ(held, When(EventID::BOSS_APPEAR));
  // With the 7 seconds before, 12 have now been simulated, twice the chapter's length, yet the
  // finish must not have come.
  Advance(5);
  EXPECT_FLOAT_EQ(manager->TotalTimePlay, held);
  EXPECT_EQ(When(EventID::CAMPAIGN_FINISH), -1);

  // Far more than the boss's 50 hit points. The death is posted inside this call, before any
  // further frame, so its stamp equals the held time.
  boss->TakeDamage(nullptr, 1000, 0, 1.5f, SkillName::NONE);
  EXPECT_FLOAT_EQ(When(EventID::BOSS_DIE), held);
  // The clock was held at 2 to 3.1, so five more seconds carry it to at least 7, past the
  // chapter's six.
  Advance(5);
  // The clock went on from where it stood and the chapter ended.
  EXPECT_GT(When(EventID::CAMPAIGN_FINISH), 6.0f);
  EXPECT_EQ(GameDynamicData::BirdCage, nullptr);
}

}  // namespace
}  // namespace swarmbreak::testing
