#pragma once
#include <limits>
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

// Gas bottles lobbed 100 ms apart onto the spots authored for the current
// level around the hero; each cracks into a burning area that scorches the
// monsters in it until `CurActiveTime` has passed since the last throw, when
// the areas go out one by one, 100 ms apart, and the next interval begins.
// The evolved bottles are this weapon with their own bottles, spots and lists.
class BottleGasSkill : public SkillBase {
 public:
  static constexpr float StepWaitMs = 100;
  static constexpr float PunchScale = 1.3f;

  void Update() override;
  void LevelUpChange() override;
  void OnDisable() override;
  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  float CurActiveTime() const;

  static void Fields(engine::FieldList<BottleGasSkill>& f);

  engine::TemplateRef prefabBottle;
  engine::TemplateRef prefabBurning;
  std::vector<float> ActiveTimeByLevel{3, 3, 3.5f, 3.5f, 4};
  float refreshTime = -std::numeric_limits<float>::infinity();
  std::vector<engine::Transform*> listTf;  // the landing spots of the current level
  std::vector<engine::Entity*> listGroup;  // one group of spots per level
  float bottleMoveTime = 0.8f;
  bool isActiveFire = false;
  std::vector<engine::EntityRef> tfBurnings;  // the areas of the current attack

 private:
  static engine::Routine Launch(engine::World& world, engine::EntityRef self);
  static engine::Routine PutOut(engine::World& world, engine::EntityRef self);
  void Lob(engine::Vec3 landing);
  void Crack(engine::Vec3 landing);
  engine::Vec3 BottleScale() const;
  // Areas of an earlier attack still burning go out at once.
  void PutOutAll();
};

}  // namespace swarmbreak
