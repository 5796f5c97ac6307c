#pragma once
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/CharacterStatusHelper.h"
#include "battle/EnemyBase.h"
#include "progression/GameDynamicData.h"
#include "battle/UnitBase.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/TemplateLibrary.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {

// A hero as far as damage goes: it takes hits with its damage reduction and
// attacks with its attack bonus.
class TestHero : public UnitBase {
 public:
  float reduceDamage = 1;
  float attackRatio = 1;
  std::vector<int> attacksTaken;
  std::vector<float> hitTimes;

  int GetAttack() override { return CharacterStatusHelper::CalculateDamage(1, unitStatus, attackRatio); }
  void TakeDamage(UnitBase*, int attack, int criticalChance, float criticalDamage, SkillName) override {
    attacksTaken.push_back(attack);
    hitTimes.push_back(engine::Time::time());
    TakeReducedDamage(attack, criticalChance, criticalDamage, reduceDamage);
  }
};

// An enemy that counts its deaths and hit reactions.
class TestEnemy : public EnemyBase {
 public:
  int deaths = 0;
  int reactions = 0;
  void Die() override { ++deaths; }
  void AfterTakeDamage() override { ++reactions; }
};

// A world with the shipped number and bar templates and a fresh number cache.
class UnitWorld : public engine::testing::TestWorld {
 protected:
  UnitWorld() {
    engine::RegisterRenderComponents();
    RegisterBattleComponents();
    engine::SortingLayers::Load(SWARMBREAK_CONTENT_DIR "/render/sorting_layers.json");
    engine::TemplateLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/Resources");
    GameDynamicData::curUnitInflictDamage = -1;
    GameDynamicData::dictStringDamage.clear();
  }
  ~UnitWorld() override {
    engine::TemplateLibrary::Instance().Clear();
    engine::SortingLayers::Reset();
    GameDynamicData::dictStringDamage.clear();
    EnemyBase::FindHeroSkill = nullptr;
    EnemyBase::GetAttackById = nullptr;
  }

  // A unit with a solid circle and a kinematic body, made as its template would be.
  template <class T>
  T* MakeUnit(const std::string& name, engine::Vec3 at, int hp) {
    engine::Entity* e = world.CreateEntity(name);
    e->transform().SetPosition(at);
    e->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    T* unit = e->AddComponent<T>();
    unit->unitStatus.HitPoint = hp;
    unit->Init();
    return unit;
  }
  static void SwitchOnPhysics(UnitBase& unit) {
    unit.collider->SetEnabled(true);
    unit.rigid->SetSimulated(true);
  }

  engine::PoolManager& pools() { return world.System<engine::PoolManager>(); }
  const std::vector<engine::Entity*>& Numbers() { return pools().Spawned(StringConst::POOL_PROPS_NAME); }
  std::vector<std::string> NumberTexts() {
    std::vector<std::string> texts;
    for (engine::Entity* e : Numbers()) texts.push_back(e->GetComponent<engine::TextRenderer>()->text);
    return texts;
  }
};

}  // namespace swarmbreak::testing
