#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Entity;
class Template;
class World;
struct EntityRef;
}  // namespace engine

namespace swarmbreak {

// The flight of a shot thrown to a point fixed when it leaves: a position
// tween, and at its end the shot's origin scale back and the shot back in
// "Bullet". A shot that may end itself on a contact is landed only while it
// is still out; a blast left where it lands comes only then too.
class ShotFlight {
 public:
  // To `to` over `seconds`, then, when still out, the optional `blast` at the
  // landing point scaled to `originScale` × `blastScale`, and the shot put back.
  static engine::Tween FlyAndLand(engine::Entity& shot, engine::Vec3 to, float seconds, engine::Ease ease,
                                  engine::Vec3 originScale, const engine::Template* blast = nullptr,
                                  float blastScale = 1);
  // The shot, when still out, gets `originScale` back and returns to "Bullet".
  static void PutBack(const engine::World& world, engine::EntityRef shot, engine::Vec3 originScale);
  // The shot gets `originScale` back and returns to "Bullet" whether or not
  // it is still tracked as out: for shots that never end themselves.
  static void Despawn(engine::Entity& shot, engine::Vec3 originScale);
  // A blast out of "Bullet" at `at`, unturned; its scale is left alone when
  // `scale` is zero.
  static engine::Entity* Blast(engine::World& world, const engine::Template& blast, engine::Vec3 at,
                               engine::Vec3 scale);
};

}  // namespace swarmbreak
