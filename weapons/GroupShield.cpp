/*
 * Makes a ShieldElement for each collider in the group, then switches them all out and in together
 * from Update. One stamp, refreshTime, times both phases, and isActiveShield tells which limit
 * applies.
 */
#include "weapons/GroupShield.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "weapons/ShieldElement.h"
#include "weapons/ShieldSkill.h"

namespace swarmbreak {

void GroupShield::Init(ShieldSkill* skill) {
  colliders.clear();
  entity().GetComponentsInChildren(colliders, true);
  shields.clear();
  skillBase = skill;
  for (engine::Collider* blade : colliders) {
    auto* element = blade->entity().AddComponent<ShieldElement>();
    element->collider = blade;
    blade->SetEnabled(false);
    element->Init(skill);
    shields.push_back(element);
  }
  engine::Tweens::Rotate(transform(), -360, TurnSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
  SetBladesOut(false);
  // The stamp lies ahead of the clock, so the first wait is longer: made at time 10 with an
  // interval of 4, the group is stamped 11 and its blades come out just after 15.
  refreshTime = engine::Time::time() + LeadSeconds;
  isInit = true;
}

void GroupShield::Update() {
  if (!isInit || !skillBase) return;
  const float now = engine::Time::time();
  if (isActiveShield && now - refreshTime > skillBase->CurActiveTime()) {
    SetBladesOut(false);
    refreshTime = now;
  } else if (!isActiveShield && now - refreshTime > skillBase->CurTimeInterval()) {
    SetBladesOut(true);
    refreshTime = now;
  }
}

void GroupShield::SetBladesOut(bool out) {
  isActiveShield = out;
  for (ShieldElement* blade : shields) out ? blade->Active() : blade->Deactive();
}

}  // namespace swarmbreak
