#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody2D;

// A shape that meets other colliders. A trigger only reports contacts
// (OnTriggerEnter/Stay/Exit); a solid collider also keeps dynamic bodies
// apart and reports OnCollisionEnter/Stay. Contacts go to the components of
// the collider's entity and, when it is another one, of its body's entity.
//
// Switching the collider off (or its entity, or its body) forgets its
// contacts without exit notices: the game turns colliders off in the middle
// of a contact (a pick-up taken, a shot spent, a monster dying) and wants no
// further word from them. Both sides of the contact in hand are still told.
// Switched on again while overlapping, it reports a fresh enter.
//
// Its parts hear only of contacts with colliders on `callbackLayers`; a
// touching pair neither side hears of is not kept as a contact at all (it is
// still pushed apart). A pair that comes to be heard, by a change of mask or
// of layer, starts with an enter; one that stops being heard ends without a
// word, as if switched off.
//
// Physics keeps what it reads of a switched-on collider each step and works
// it out again only when told: the fields change through their setters, and
// the entity tells of its turns, scales, parents and layers.
class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // From the entity's origin, in its local units (scaled and turned with it).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // A crowd hears of the few layers its hooks act on, not of itself.
  const LayerMask& callbackLayers() const { return callbackLayers_; }
  void SetCallbackLayers(LayerMask layers);
  static void Fields(FieldList<Collider>& f);

  // The nearest Rigidbody2D on this entity or its parents, or null.
  Rigidbody2D* attachedRigidbody() const { return body_; }
  // The shape where the entity stands now, scaled by its lossy scale.
  virtual WorldShape ComputeWorldShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Vec2 WorldCenter() const;
  Vec2 WorldScale() const;
  // A field the step reads changed.
  void Changed();

 private:
  friend class PhysicsWorld;
  void OnEntityChanged() override { Changed(); }
  bool isTrigger_ = false;
  Vec2 offset_;
  LayerMask callbackLayers_;
  Rigidbody2D* body_ = nullptr;
  int slot_ = -1;  // place in the physics world; -1 while off
};

}  // namespace engine
