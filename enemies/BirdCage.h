#pragma once
#include <string_view>

#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// The ring of a boss fight: the boss and the hero stay inside it until the
// boss dies, when the cage goes.
class BirdCage : public engine::Component {
 public:
  // The random draws give up after this many misses and keep the cage's
  // centre, so a hero standing far outside cannot stall a frame.
  static constexpr int MaxDraws = 64;
  static constexpr float AroundPlayerRadius = 4;
  // How far inside the ring the walls stop a body's centre.
  static constexpr float WallThickness = 0.4f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The walls: the hero and the boss are put back inside after they moved.
  void LateUpdate() override;

  // Strictly inside the ring.
  bool ValidPos(engine::Vec3 point) const;
  // A random point within 4 units of the hero that lies inside the ring.
  engine::Vec3 GetRandomPosAroundPlayer() const;
  // A random point inside the ring.
  engine::Vec3 GetRandomPosInsideCage() const;

  static void Fields(engine::FieldList<BirdCage>& f);

  float range = 5;

 private:
  engine::Vec3 RandomPosAround(engine::Vec3 center, float radius) const;
  void KeepInside(engine::Transform& body) const;
  void OnBossDie(engine::Component* sender, const EventParam& param);
};

}  // namespace swarmbreak
