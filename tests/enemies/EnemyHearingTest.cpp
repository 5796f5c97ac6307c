#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "tests/enemies/BossFixture.h"
#include "tests/engine/physics/ContactRecorder.h"

namespace swarmbreak::testing {
namespace {

class EnemyHearingTest : public BossWorld {
 protected:
  ~EnemyHearingTest() override { EnemyBase::OnWeaponContact = nullptr; }
  // One physics step per call.
  void Steps(int n) { Frames(n, 0.02); }
  engine::Entity* PlayerShotAt(engine::Vec2 at) {
    engine::Entity* shot = world.CreateEntity("shot");
    shot->SetLayer(engine::Layers::NameToLayer("PlayerBullet"));
    shot->transform().SetPosition2D(at);
    auto* circle = shot->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.1f);
    circle->SetTrigger(true);
    return shot;
  }
};

// Every shipped monster and boss still hears each contact its hooks act on
// (a shot of the hero's, the bomber's blast, the hero's touch), but none of
// its neighbours in the crowd, whose pairs are most of a battle's contacts.
TEST_F(EnemyHearingTest, TheShippedEnemiesHearTheHeroItsShotsAndTheBlastButNotOneAnother) {
  int weaponContacts = 0;
  EnemyBase::OnWeaponContact = [&](EnemyBase&, engine::Collider&) { ++weaponContacts; };
  auto& templates = engine::TemplateLibrary::Instance();
  const engine::Template* blast = templates.Load("Effects/BomberExplosion");
  const engine::Template* slime = templates.Load("GameData/Prefabs/Enemy/Slime");
  ASSERT_TRUE(blast && slime);
  for (const char* kind : {"Bat", "Bomber", "Brute", "Ghost", "Mushroom", "Skeleton", "Slime", "Spider", "Spitter",
                           "BossGolem", "BossMech", "BossStorm"}) {
    SCOPED_TRACE(kind);
    const engine::Template* authored = templates.Load(std::string("GameData/Prefabs/Enemy/") + kind);
    ASSERT_NE(authored, nullptr);
    auto* enemy = SpawnBoss<EnemyBase>(*authored, {10, 0, 0});
    ASSERT_NE(enemy, nullptr);
    // Far from the hero's view, where the battle would leave it untouchable.
    SwitchOnPhysics(*enemy);
    const engine::Vec2 middle = enemy->entity().GetComponent<engine::CircleCollider2D>()->ComputeWorldShape().center;

    const int contactsBefore = weaponContacts;
    engine::Entity* shot = PlayerShotAt(middle);
    Steps(1);
    EXPECT_EQ(weaponContacts, contactsBefore + 1);
    world.Destroy(shot);

    const int hp = enemy->HpRemaining();
    engine::Entity* burst = blast->Instantiate(world);
    burst->transform().SetPosition2D(middle);
    Steps(1);
    EXPECT_LT(enemy->HpRemaining(), hp);
    world.Destroy(burst);

    auto* heard = enemy->entity().AddComponent<engine::testing::ContactRecorder>();
    auto* neighbour = Spawn(*slime, {middle.x + 0.2f, 0, 0});
    SwitchOnPhysics(*neighbour);
    Steps(2);
    EXPECT_TRUE(heard->notices.empty());
    // Pushed aside all the same, walking the other way though it was.
    EXPECT_GT(neighbour->transform().position().x, middle.x + 0.25f);
    pools().Despawn(neighbour->entity());
    pools().Despawn(enemy->entity());

    // Met where the hero stands rather than by moving the hero, whose jump
    // would hand the enemy the hero's speed.
    const size_t hits = hero->attacksTaken.size();
    auto* toucher = SpawnBoss<EnemyBase>(*authored, {0, -0.3f, 0});
    SwitchOnPhysics(*toucher);
    // A hit at most every quarter of a second.
    Steps(10);
    EXPECT_EQ(hero->attacksTaken.size(), hits + 1);
    if (pools().IsSpawned(StringConst::POOL_OPPONENT_NAME, toucher->entity())) pools().Despawn(toucher->entity());
  }
}

}  // namespace
}  // namespace swarmbreak::testing
