/*
 * Sets up the field that the monster tests share: physics layers, particles and components, a
 * sturdy hero at the origin and a spawner that supplies default drops. Tests build a template,
 * spawn it through the opponent pool, act on it, and then look at the pools, KillCount and
 * deathNotices. The constructor changes several process-wide settings, and the destructor puts
 * back those that would disturb other tests.
 */
#pragma once
#include <string>
#include <vector>

#include "battle/MonsterBase.h"
#include "battle/MonsterComponents.h"
#include "battle/SpawnerManager.h"
#include "common/EventDispatcher.h"
#include "common/GameModeEnums.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/templates/Template.h"
#include "progression/GameDynamicData.h"
#include "tests/battle/UnitFixture.h"

namespace swarmbreak::testing {

// A battle field for monsters: the hero at the origin, an idle wave spawner
// whose default drops the monsters take, and the shipped pick-ups and effects.
class MonsterWorld : public UnitWorld {
 protected:
  MonsterWorld() {
    // The layers are loaded first because both the template lookup and the hero's own layer need
    // their names. Likewise the components are registered before a template that names them is
    // built.
    engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
    engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
      layer = engine::Layers::NameToLayer(name);
      // An unknown layer name gives a negative number, which is reported to the template library
      // as not found.
      return layer >= 0;
    });
    engine::ParticleLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/particles");
    engine::RegisterPhysicsComponents();
    RegisterMonsterComponents();
    GameDynamicData::CurGameMode = GameMode::NONE;
    GameDynamicData::hpMonster = 10;
    GameDynamicData::mSpeedMonster = 1;
    // This local entity hides the member of the same name, so the component is stored through
    // this->hero.
    engine::Entity* hero = world.CreateEntity("Hero");
    hero->SetTag(std::string(StringConst::TAG_PLAYER));
    hero->SetLayer(engine::Layers::NameToLayer("Player"));
    // A kinematic body is not pushed by the monsters that run into it, so the hero stays at the
    // origin.
    hero->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    hero->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    this->hero = hero->AddComponent<TestHero>();
    this->hero->unitStatus.HitPoint = 1000;
    // The damage figures in the tests follow from this 4, such as 4 × 50 for the bomb. Both values
    // are set before Init.
    this->hero->unitStatus.Attack = 4;
    this->hero->Init();
    SwitchOnPhysics(*this->hero);
    spawner = world.CreateEntity("Spawner")->AddComponent<SpawnerManager>();
    Frames(1);
    GameDynamicData::KillCount = 0;
    EventDispatcher::Instance().RegisterListener(EventID::MONSTER_DIE, this,
                                                 [this](engine::Component*, const EventParam&) { ++deathNotices; });
  }
  ~MonsterWorld() override {
    // The listener captures `this`, so it must be gone before the fixture is.
    EventDispatcher::Instance().RemoveListeners(this);
    engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
    engine::Layers::Reset();
    GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
  }

  // A monster template: a dynamic body, a solid circle, the given unit
  // component with its fields, and a sprite on a child.
  const engine::Template* MonsterTemplate(const std::string& path, engine::Json unit) {
    // Refers to the child named "Body" below, so the two names have to match. A unit without a
    // unitStatus gets speed 0 and stands still; one that brings its own keeps it unchanged.
    unit["spriteRenderer"] = "Body";
    if (!unit.contains("unitStatus")) unit["unitStatus"] = {{"MoveSpeed", 0}};
    return engine::TemplateLibrary::Instance().Add(
        path, {{"name", path},
               {"layer", "Enemy"},
               {"components", {{{"type", "Rigidbody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 0.3}}, unit}},
               {"children", {{{"name", "Body"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", "slime_a"}}}}}}}});
  }
  template <class T = MonsterBase>
  T* Spawn(const engine::Template& monster, engine::Vec3 at) {
    // Gives null when the pool hands out nothing or the monster has no component of type T.
    engine::Entity* e = pools().Spawn(StringConst::POOL_OPPONENT_NAME, monster, at, 0);
    return e ? e->GetComponent<T>() : nullptr;
  }
  // 1000 is far above the 10 health points that monsters get by default here.
  static void Kill(MonsterBase& monster) { monster.TakeDamage(nullptr, 1000, 0, 1.5f, SkillName::NONE); }
  // Replaces the whole list, so a test gets exactly the drops it names, as pairs of percent and
  // template path.
  void SetDefaultDrops(std::vector<std::pair<int, std::string>> drops) {
    spawner->dropBoxDefault.clear();
    for (auto& [percent, item] : drops) spawner->dropBoxDefault.push_back({percent, engine::TemplateRef(item)});
  }
  bool Spawned(const MonsterBase& monster) { return pools().IsSpawned(StringConst::POOL_OPPONENT_NAME, monster.entity()); }
  // Positions of what is out in a pool, relative to `from`.
  std::vector<engine::Vec3> Offsets(std::string_view pool, engine::Vec3 from) {
    std::vector<engine::Vec3> out;
    for (engine::Entity* e : pools().Spawned(pool)) out.push_back(e->transform().position() - from);
    return out;
  }

  // Not owned here: both components belong to entities of the world.
  TestHero* hero = nullptr;
  SpawnerManager* spawner = nullptr;
  // Counts MONSTER_DIE events, apart from KillCount, so that a death announced twice shows up.
  int deathNotices = 0;
};

}  // namespace swarmbreak::testing
