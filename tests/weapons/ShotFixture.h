#pragma once
#include <set>
#include <string>
#include <vector>

#include "battle/EnemyBase.h"
#include "battle/SkillBase.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/templates/Template.h"
#include "tests/battle/UnitFixture.h"
#include "weapons/WeaponComponents.h"

namespace swarmbreak::testing {

// One hit the hero's skill dealt: which skill, at what scale, when (game time).
struct SkillHitRecord {
  const UnitBase* victim;
  SkillName skill;
  float scale;
  float time;
};

// A field with the weapon hit table behind every enemy, a hero whose skills
// record the hits they are asked for (all skills, unless `missing` names
// some), and helpers to build shot templates and monsters.
class ShotWorld : public UnitWorld {
 protected:
  ShotWorld() {
    engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
    engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
      layer = engine::Layers::NameToLayer(name);
      return layer >= 0;
    });
    engine::RegisterPhysicsComponents();
    RegisterWeaponComponents();
    EnemyBase::FindHeroSkill = [this](SkillName name) -> EnemyBase::SkillHit {
      if (missing.contains(name)) return {};
      return [this, name](UnitBase& victim, float scale) {
        hits.push_back({&victim, name, scale, engine::Time::time()});
      };
    };
  }
  ~ShotWorld() override {
    EnemyBase::OnWeaponContact = nullptr;
    EnemyBase::OnWeaponContactStay = nullptr;
    engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
    engine::Layers::Reset();
  }

  // A monster in view with its collider and body on, walking at speed 1.
  TestEnemy* MakeMonster(engine::Vec3 at = {}) {
    TestEnemy* monster = MakeUnit<TestEnemy>("Monster", at, 1000);
    monster->entity().SetLayer(engine::Layers::NameToLayer("Enemy"));
    monster->originMoveSpeed = 1;
    monster->moveSpeed = 1;
    SwitchOnPhysics(*monster);
    return monster;
  }

  // A shot template: a trigger circle on the player's bullet layer carrying
  // `tag` and the given components.
  const engine::Template* ShotTemplate(const std::string& path, const std::string& tag,
                                       engine::Json components = engine::Json::array()) {
    components.push_back({{"type", "CircleCollider2D"}, {"radius", 0.2}, {"isTrigger", true}});
    return engine::TemplateLibrary::Instance().Add(
        path, {{"name", path}, {"tag", tag}, {"layer", "PlayerBullet"}, {"components", components}});
  }
  engine::Entity* SpawnShot(const engine::Template& shot, engine::Vec3 at = {}) {
    return pools().Spawn(StringConst::POOL_BULLET_NAME, shot, at, 0);
  }
  // A tagged area that only touches: no shot component ends it.
  engine::Entity* PlaceArea(const std::string& tag, engine::Vec3 at) {
    return SpawnShot(*ShotTemplate("Test/Area_" + tag, tag), at);
  }
  std::vector<SkillHitRecord> HitsOn(const UnitBase& victim) const {
    std::vector<SkillHitRecord> out;
    for (const SkillHitRecord& hit : hits)
      if (hit.victim == &victim) out.push_back(hit);
    return out;
  }
  bool IsOut(const engine::Entity& shot) { return pools().IsSpawned(StringConst::POOL_BULLET_NAME, shot); }

  // A learned weapon at level 1 with the given per-level factors.
  SkillBase* MakeSkill(float multiplyScale, float multiplySpeed) {
    auto* skill = world.CreateEntity("Skill")->AddComponent<SkillBase>();
    skill->MultiplyScaleByLevel = {multiplyScale};
    skill->MultiplySpeedByLevel = {multiplySpeed};
    skill->level = 1;
    return skill;
  }

  // Plays `seconds` in frames of one fixed step, so every step is one frame.
  void Play(double seconds) { Advance(seconds, 0.02); }

  std::vector<SkillHitRecord> hits;
  std::set<SkillName> missing;
};

}  // namespace swarmbreak::testing
