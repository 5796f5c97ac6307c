#pragma once
#include <string>
#include <vector>

#include "battle/ICharacterSkill.h"
#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

class FindOpponentSystem;
class SkillHandle;

// Base of every weapon. A weapon sits inactive at level 0 under the hero's
// skill container until it is first learned; each learn activates it and
// raises its level up to `levelMax`. It deals its hits through the hero with
// its damage factor for the level folded in, and hears of every skill learned
// while it is active (OnLevelupAnySkill), so it can re-read the bonus ratios.
//
// A weapon supplies its own firing timer (comparing game time with
// CurTimeInterval()), FindOpponent(), CreateBullets() and LevelUpChange().
class SkillBase : public engine::Component, public ICharacterSkill {
 public:
  int Level() const override { return level; }
  SkillName GetSkillName() const override { return skillName; }
  SkillType GetSkillType() const override { return type; }
  BuffType GetBuff() const override { return BuffType::NONE; }
  bool IsPassiveSkill() const override { return type == SkillType::PASSIVE; }
  float GetBuffValue() const override { return 0; }
  // Takes the hero, its skill container and its targeting; the weapon goes
  // inactive at level 0.
  void Init(MainCharacter* owner) override;
  // Marks the weapon as replaced for the rest of the run and switches it off.
  virtual void DisableSkill();
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnLevelupAnySkill(engine::Component* sender, const EventParam& data);
  virtual void FindOpponent() {}
  void LevelUp() override;
  // Rebuilds the weapon for its new level.
  virtual void LevelUpChange() {}
  void InflictDamage(UnitBase* triggerTarget, float scaleDamage, SkillName skillEffected) override;
  virtual void CreateBullets() {}
  // Switches the weapon off; weapons that check isDisable call DisableSkill().
  void SetDisable() override;
  // What is wrong with the weapon as authored, each as "field: reason": here
  // the per-level lists that do not cover every level and counts below one.
  virtual void ListAuthoringFaults(std::vector<std::string>& faults) const;

  // The entries of the lists for the current level.
  float CurMultiplyDamage() const;
  float CurMultiplySpeed() const;
  float CurMultiplyScale() const;
  int CurCountBullet() const;
  // Seconds between shots, shortened by the hero's cooldown bonus.
  float CurTimeInterval() const;

  static void Fields(engine::FieldList<SkillBase>& f);

  SkillName skillName = SkillName::NONE;
  SkillType type = SkillType::ACTIVE;  // not authored: a template names the component by "type"
  std::vector<float> MultiplyDamageByLevel{1, 1.5f, 2, 2, 2.5f};
  std::vector<float> MultiplySpeedByLevel{1, 1.5f, 1.5f, 2, 2};
  std::vector<float> MultiplyScaleByLevel{1, 1, 1.5f, 1.5f, 2};
  std::vector<int> CountBulletByLevel{1, 2, 3, 4, 5};
  std::vector<float> TimeIntervalByLevel{0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  engine::Vec3 mainDirect;  // where the weapon aims; each weapon keeps its own
  int level = 0;
  int levelMax = 5;
  FindOpponentSystem* findOpponentSystem = nullptr;
  MainCharacter* owner = nullptr;
  SkillHandle* skillHandle = nullptr;
  bool isDisable = false;

 protected:
  // Adds "field: n entries for m levels" when `size` is short of levelMax.
  void CheckCoversLevels(std::vector<std::string>& faults, const char* field, size_t size) const;

 private:
  // Level n reads entry n - 1; lists authored shorter than levelMax keep
  // their last entry for the levels beyond.
  template <class T>
  T AtLevel(const std::vector<T>& byLevel) const;
};

}  // namespace swarmbreak
