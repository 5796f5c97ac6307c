#pragma once
#include <string>
#include <vector>

#include "battle/EquipmentShowerData.h"
#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class SkeletonAnimation;
}

namespace swarmbreak {

class FindOpponentSystem;

// The weapon the hero holds in its hand. It stays hidden until a weapon it
// knows how to hold is learned; then it shows that weapon, swings it each
// time the main weapon is about to strike, points it where the stick last
// pointed and mirrors it when the hero turns.
//
// The model sits on a child entity of the hero: hiding it must not switch
// this component off.
class WeaponShower : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Fields(engine::FieldList<WeaponShower>& f);

  FindOpponentSystem* findOpponentSystem = nullptr;  // the hero's when not authored
  engine::SkeletonAnimation* weaponModel = nullptr;
  std::vector<EquipmentShowerData> itemDatas;
  std::string ikBoneName = "target";
  const EquipmentShowerData* curItemData = nullptr;
  int targetBone = -1;
  int flipBone = -1;
  bool isTurnLeft = true;  // the model is drawn facing left

 private:
  void OnSkillLevelUp(engine::Component* sender, const EventParam& param);
  void OnMainWeaponAction(engine::Component* sender, const EventParam& param);
  void Hold(const EquipmentShowerData& item);
  void PlaySwing();
  // Follows the stick's side; true when the hero has just turned.
  bool Turn(float x);
  void MirrorModel();
};

}  // namespace swarmbreak
