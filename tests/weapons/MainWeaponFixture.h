#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/physics/Layers.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/TemplateLibrary.h"
#include "tests/battle/SkillFixture.h"
#include "weapons/WeaponComponents.h"

namespace swarmbreak::testing {

// Where and when a shot was seen, and its turn and scale then.
// Where it last was while out and when it was first seen back in the pool
// (negative while still out).
struct ShotSighting {
  engine::EntityRef shot;
  engine::Vec3 position;
  engine::Vec3 scale;
  float rotation;
  double realTime;
  engine::Vec3 lastPosition;
  double goneAt = -1;
};

// A hero with the shipped skill container (so the shipped main weapons and
// their shots), learning the starting kunai on its first frame, and helpers
// to put opponents in view and to watch the "Bullet" pool.
class MainWeaponWorld : public SkillWorld {
 protected:
  MainWeaponWorld() {
    engine::Layers::Load(SWARMBREAK_CONTENT_DIR "/physics/layers.json");
    engine::TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
      layer = engine::Layers::NameToLayer(name);
      return layer >= 0;
    });
    engine::RegisterPhysicsComponents();
    RegisterWeaponComponents();
    engine::ParticleLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/particles");
    opponent = engine::TemplateLibrary::Instance().Add("Test/Opponent", {{"name", "Opponent"}});
  }
  ~MainWeaponWorld() override {
    EnemyBase::OnWeaponContact = nullptr;
    EnemyBase::OnWeaponContactStay = nullptr;
    engine::TemplateLibrary::Instance().SetLayerLookup(nullptr);
    engine::Layers::Reset();
  }

  engine::Entity* PlaceOpponent(engine::Vec3 at) {
    return pools().Spawn(StringConst::POOL_OPPONENT_NAME, *opponent, at, 0);
  }
  std::vector<engine::Entity*> ShotsOut() { return pools().Spawned(StringConst::POOL_BULLET_NAME); }

  // Plays `seconds` in frames of `step`, noting every shot the first frame
  // it is out and following it until it is back; `eachFrame` runs before
  // every frame (to walk the hero, say).
  std::vector<ShotSighting> Watch(double seconds, double step = 0.01, const std::function<void()>& eachFrame = {}) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      if (eachFrame) eachFrame();
      Advance(step, step);
      const double now = world.clock().unscaledTime;
      for (ShotSighting& sighting : seen) {
        if (sighting.goneAt >= 0) continue;
        engine::Entity* shot = world.Resolve(sighting.shot);
        if (shot) sighting.lastPosition = shot->transform().position();
        else sighting.goneAt = now;
      }
      for (engine::Entity* shot : ShotsOut()) {
        const bool known = std::any_of(seen.begin(), seen.end(),
                                       [&](const ShotSighting& s) { return s.shot == shot->ref(); });
        if (known) continue;
        const engine::Transform& t = shot->transform();
        seen.push_back({shot->ref(), t.position(), t.localScale(), t.rotation(), now, t.position()});
      }
    }
    return seen;
  }

  const engine::Template* opponent = nullptr;
  std::vector<ShotSighting> seen;  // every shot Watch has seen
};

}  // namespace swarmbreak::testing
