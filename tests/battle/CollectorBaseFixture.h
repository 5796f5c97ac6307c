#pragma once
#include <algorithm>
#include <map>
#include <string>

#include "battle/CollectorBase.h"
#include "battle/CollectorComponents.h"
#include "common/GameStaticData.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/templates/Template.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak::testing {

// The hero at the origin with its pick-up circle (radius 1) on a child, and
// pick-ups made as the shipped ones are: a small trigger on the pick-up layer
// that keeps its collider off out of view.
class CollectorWorld : public HeroWorld {
 protected:
  CollectorWorld() {
    engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
    engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
      layer = engine::Layers::NameToLayer(name);
      return layer >= 0;
    });
    engine::RegisterPhysicsComponents();
    RegisterCollectorComponents();
    MakeHero();
    engine::Entity* child = world.CreateEntity("Collector");
    child->transform().SetParent(&hero->transform());
    auto* circle = child->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetTrigger(true);
    collector = child->AddComponent<CollectorBase>();
    Frames(1);
  }
  ~CollectorWorld() override {
    engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
    engine::Layers::Reset();
  }

  // A pick-up template carrying `tag`, made once per tag.
  const engine::Template& PickUp(const std::string& tag) {
    const engine::Template*& made = pickUps[tag];
    if (!made)
      made = engine::TemplateLibrary::Instance().Add(
        "Fixture/PickUp" + tag, {{"name", tag},
               {"tag", tag},
               {"layer", "Collector"},
               {"components",
                {{{"type", "CircleCollider2D"}, {"radius", 0.2}, {"isTrigger", true}}, {{"type", "UnablePhysicMoving"}}}}});
    return *made;
  }
  static std::string_view PoolOf(const std::string& tag) {
    const auto& gems = GameStaticData::ITEM_EXP_TYPE;
    return std::find(gems.begin(), gems.end(), tag) != gems.end() ? StringConst::POOL_EXP_NAME
                                                                  : StringConst::POOL_ITEM_NAME;
  }
  engine::Entity* Drop(const std::string& tag, engine::Vec3 at) {
    return pools().Spawn(PoolOf(tag), PickUp(tag), at, 0);
  }
  bool Out(const engine::Entity* item) { return item && pools().IsSpawned(*item); }

  CollectorBase* collector = nullptr;
  std::map<std::string, const engine::Template*> pickUps;
};

}  // namespace swarmbreak::testing
