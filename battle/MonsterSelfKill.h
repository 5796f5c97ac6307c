#pragma once
#include "battle/MonsterBase.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// A monster that blows itself up on the hero: the touch is its one hit, and it
// is gone at once in a blast that hurts the monsters around it. Killed by the
// hero's weapons it blows up the same way, only without the hit.
class MonsterSelfKill : public MonsterBase {
 public:
  // The layer of the hero's body, whose touch sets the monster off.
  static constexpr std::string_view HeroLayer = "Player";

  void OnCollisionEnter(engine::Collider& other) override;
  // No pause: drops, back to the pool, the kill counted and the blast, all now.
  void Die() override;

  static void Fields(engine::FieldList<MonsterSelfKill>& f);

  engine::TemplateRef prefabExplosion;
};

}  // namespace swarmbreak
