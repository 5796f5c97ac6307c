#pragma once
#include "weapons/BulletBase.h"

namespace swarmbreak {

// One blade of a blade group. It grows out to its authored size with its
// collider on and shrinks back in with it off; a contact never removes it.
// The hero's bullet-scale bonus leaves its size alone.
class ShieldElement : public BulletBase {
 public:
  static constexpr float GrowSeconds = 0.35f;

  // Records the blade's authored size and starts it shrunk to nothing.
  void Init(SkillBase* owner) override;
  void Active();
  void Deactive();
  void DespawnThis() override {}

  // The blade's authored size (the base's origin scale records the zero it starts at).
  engine::Vec3 originScale = engine::Vec3::One();
};

}  // namespace swarmbreak
