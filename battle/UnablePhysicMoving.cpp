#include "battle/UnablePhysicMoving.h"

#include "battle/MainCharacter.h"
#include "battle/ViewArea.h"
#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void UnablePhysicMoving::Fields(engine::FieldList<UnablePhysicMoving>& f) {
  f.Field("isDisableWhenTakeMagnet", &UnablePhysicMoving::isDisableWhenTakeMagnet)
      .Field("collider", &UnablePhysicMoving::collider)
      .Field("frameDelta", &UnablePhysicMoving::frameDelta);
}

void UnablePhysicMoving::Awake() {
  if (!collider) collider = entity().GetComponent<engine::Collider>();
}

void UnablePhysicMoving::OnSpawned() {
  magnetState = false;
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHARACTER_TAKE_MAGNET, this, &UnablePhysicMoving::OnTakeMagnet);
  bus.RegisterListener(EventID::MAGNET_END_EFFECT, this, &UnablePhysicMoving::OnMagnetEnd);
  isInit = true;
  frame = lastFrameCheck = 0;
  SetColliderOn(true);
}

void UnablePhysicMoving::OnDespawned() {
  magnetState = false;
  isInit = false;
  SetColliderOn(false);
  // Just the two it took on spawning: a field of gems comes and goes all
  // battle, and looking through every event's listeners each time is slow.
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::CHARACTER_TAKE_MAGNET, this, &UnablePhysicMoving::OnTakeMagnet);
  bus.RemoveListener(EventID::MAGNET_END_EFFECT, this, &UnablePhysicMoving::OnMagnetEnd);
}

// A pick-up still out when the field is torn down must not stay on the bus.
void UnablePhysicMoving::OnDestroy() { EventDispatcher::Instance().RemoveListeners(this); }

void UnablePhysicMoving::FixedUpdate() {
  if (!isInit || magnetState) return;
  ++frame;
  if (frame <= lastFrameCheck + frameDelta) return;
  lastFrameCheck = frame;
  const MainCharacter* hero = GameDynamicData::mainCharacter;
  if (hero) SetColliderOn(ViewArea::IsInsideCam(hero->transform().position(), transform().position()));
}

// The first touch is the only one: the collector has taken the item.
void UnablePhysicMoving::OnTriggerEnter(engine::Collider&) {
  magnetState = true;
  SetColliderOn(false);
}

void UnablePhysicMoving::OnTakeMagnet(engine::Component*, const EventParam&) {
  if (!isDisableWhenTakeMagnet) return;
  magnetState = true;
  SetColliderOn(false);
}

void UnablePhysicMoving::OnMagnetEnd(engine::Component*, const EventParam&) {
  if (!isDisableWhenTakeMagnet) return;
  magnetState = false;
  SetColliderOn(true);
}

void UnablePhysicMoving::SetColliderOn(bool on) {
  if (collider && collider->enabled() != on) collider->SetEnabled(on);
}

}  // namespace swarmbreak
