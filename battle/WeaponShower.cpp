/*
 * Shows the hero's held weapon in response to events. A learned skill found in itemDatas goes to
 * Hold, which sets curItemData and the bones; from then on main weapon events replay the swing,
 * and Update aims and mirrors the model. curItemData points into itemDatas, so that vector must
 * not be resized once a weapon is held.
 */
#include "battle/WeaponShower.h"

#include <string>

#include "battle/FindOpponentSystem.h"
#include "common/EventDispatcher.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace swarmbreak {

void WeaponShower::Fields(engine::FieldList<WeaponShower>& f) {
  f.Field("findOpponentSystem", &WeaponShower::findOpponentSystem)
      .Field("weaponModel", &WeaponShower::weaponModel)
      .Field("itemDatas", &WeaponShower::itemDatas)
      .Field("ikBoneName", &WeaponShower::ikBoneName);
}

void WeaponShower::Awake() {
  if (!findOpponentSystem) findOpponentSystem = entity().GetComponentInChildren<FindOpponentSystem>(true);
}

void WeaponShower::OnEnable() {
  if (weaponModel) weaponModel->entity().SetActive(false);
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this, &WeaponShower::OnSkillLevelUp);
  bus.RegisterListener(EventID::MAIN_WEAPON_ACTION, this, &WeaponShower::OnMainWeaponAction);
}

void WeaponShower::OnDisable() {
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::SKILL_LEVEL_UP_AFTER, this, &WeaponShower::OnSkillLevelUp);
  bus.RemoveListener(EventID::MAIN_WEAPON_ACTION, this, &WeaponShower::OnMainWeaponAction);
}

void WeaponShower::OnSkillLevelUp(engine::Component*, const EventParam& param) {
  const auto* skill = std::get_if<SkillName>(&param);
  if (!skill) return;
  engine::Log::Info("skillLearn :" + std::string(ToString(*skill)));
  const EquipmentShowerData* held = nullptr;
  // With several entries for one skill, the last wins; a skill without an entry leaves the current
  // weapon in place.
  for (const EquipmentShowerData& item : itemDatas)
    if (item.skill == *skill) held = &item;
  if (held) Hold(*held);
}

void WeaponShower::Hold(const EquipmentShowerData& item) {
  curItemData = &item;
  if (!weaponModel) return;
  weaponModel->entity().SetActive(true);
  PlaySwing();
  // The bones a previous weapon aimed and mirrored are let go.
  weaponModel->ReleaseBone(targetBone);
  weaponModel->ReleaseBone(flipBone);
  // -1 stands for no bone, and Update then skips that step.
  targetBone = item.isIk ? weaponModel->FindBone(ikBoneName) : -1;
  flipBone = item.isIk ? weaponModel->FindBone(item.nameBoneFlip) : -1;
}

void WeaponShower::OnMainWeaponAction(engine::Component*, const EventParam&) {
  if (curItemData) PlaySwing();
}

// Reads curItemData unchecked, so callers must make sure it is set.
void WeaponShower::PlaySwing() {
  if (weaponModel) weaponModel->state().SetAnimation(0, curItemData->animName, false);
}

bool WeaponShower::Turn(float x) {
  // A zero x keeps the current side, so aiming straight up or down never flips the model.
  const bool left = x < 0 || (x == 0 && isTurnLeft);
  if (left == isTurnLeft) return false;
  isTurnLeft = left;
  return true;
}

void WeaponShower::Update() {
  if (!curItemData || !weaponModel || !findOpponentSystem) return;
  const engine::Vec3 aim = findOpponentSystem->GetMainDirect();
  if (targetBone >= 0) weaponModel->SetBoneLocalPosition(targetBone, {aim.x, aim.y});
  // Aiming runs every frame, but mirroring only on the frame the side changes.
  if (!Turn(aim.x)) return;
  const float side = isTurnLeft ? 1.0f : -1.0f;
  if (flipBone >= 0) weaponModel->SetBoneLocalScale(flipBone, {side, 1});
  if (curItemData->isFlip) MirrorModel();
}

void WeaponShower::MirrorModel() {
  engine::Transform& model = weaponModel->transform();
  engine::Vec3 scale = model.localScale();
  // Sets x to exactly 1 or -1, replacing any authored x scale; y and z are kept.
  scale.x = isTurnLeft ? 1.0f : -1.0f;
  model.SetLocalScale(scale);
}

}  // namespace swarmbreak
