/*
 * Holds what weapons share: a level, tables indexed by it, and links to the hero. Init takes the
 * links and leaves the weapon inactive at level 0; each LevelUp activates it, raises the level and
 * calls LevelUpChange, where a derived weapon rebuilds itself. The Cur getters look the tables up
 * on every call, so they follow the level with no copy to refresh.
 */
#include "battle/SkillBase.h"

#include <algorithm>

#include "battle/MainCharacter.h"
#include "battle/SkillHandle.h"
#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"

namespace swarmbreak {

void SkillBase::Fields(engine::FieldList<SkillBase>& f) {
  f.Field("skillName", &SkillBase::skillName)
      .Field("MultiplyDamageByLevel", &SkillBase::MultiplyDamageByLevel)
      .Field("MultiplySpeedByLevel", &SkillBase::MultiplySpeedByLevel)
      .Field("MultiplyScaleByLevel", &SkillBase::MultiplyScaleByLevel)
      .Field("CountBulletByLevel", &SkillBase::CountBulletByLevel)
      .Field("TimeIntervalByLevel", &SkillBase::TimeIntervalByLevel)
      .Field("levelMax", &SkillBase::levelMax);
}

void SkillBase::Init(MainCharacter* hero) {
  owner = hero;
  // Looked up on the hero's own entity; when it is null, CurTimeInterval applies no reduction.
  skillHandle = hero ? hero->entity().GetComponent<SkillHandle>() : nullptr;
  findOpponentSystem = hero ? hero->findOpponentSystem : nullptr;
  entity().SetActive(false);
  level = 0;
}

void SkillBase::DisableSkill() {
  isDisable = true;
  entity().SetActive(false);
}

void SkillBase::SetDisable() { entity().SetActive(false); }

void SkillBase::OnEnable() {
  // Paired with the removal in OnDisable, so a weapon that is switched off hears no events.
  EventDispatcher::Instance().RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this, &SkillBase::OnLevelupAnySkill);
}

void SkillBase::OnDisable() {
  EventDispatcher::Instance().RemoveListener(EventID::SKILL_LEVEL_UP_AFTER, this, &SkillBase::OnLevelupAnySkill);
}

void SkillBase::OnLevelupAnySkill(engine::Component*, const EventParam&) {}

void SkillBase::LevelUp() {
  entity().SetActive(true);
  // At levelMax the level stays put, but LevelUpChange still runs.
  level = std::min(level + 1, levelMax);
  LevelUpChange();
}

void SkillBase::InflictDamage(UnitBase* triggerTarget, float scaleDamage, SkillName skillEffected) {
  // With the default table at level 2, a scaleDamage of 2 passes 1.5 * 2 = 3 to the hero.
  if (owner) owner->InflictDamage(CurMultiplyDamage() * scaleDamage, triggerTarget, skillEffected);
}

void SkillBase::ListAuthoringFaults(std::vector<std::string>& faults) const {
  CheckCoversLevels(faults, "MultiplyDamageByLevel", MultiplyDamageByLevel.size());
  CheckCoversLevels(faults, "MultiplySpeedByLevel", MultiplySpeedByLevel.size());
  CheckCoversLevels(faults, "MultiplyScaleByLevel", MultiplyScaleByLevel.size());
  CheckCoversLevels(faults, "CountBulletByLevel", CountBulletByLevel.size());
  CheckCoversLevels(faults, "TimeIntervalByLevel", TimeIntervalByLevel.size());
  // The index reported is zero-based: entry 0 belongs to level 1.
  for (size_t i = 0; i < CountBulletByLevel.size(); ++i)
    if (CountBulletByLevel[i] < 1)
      faults.push_back("CountBulletByLevel[" + std::to_string(i) + "]: a count below one: that level fires nothing");
}

void SkillBase::CheckCoversLevels(std::vector<std::string>& faults, const char* field, size_t size) const {
  // Only a shortage is reported; entries beyond levelMax pass.
  if (static_cast<int>(size) >= levelMax) return;
  faults.push_back(std::string(field) + ": " + std::to_string(size) + " entries for " + std::to_string(levelMax) +
                   " levels");
}

template <class T>
T SkillBase::AtLevel(const std::vector<T>& byLevel) const {
  // An empty list gives zero, and must leave here because the clamp below needs an upper bound of
  // at least 0.
  if (byLevel.empty()) return T{};
  const int last = static_cast<int>(byLevel.size()) - 1;
  // With three entries, level 5 clamps index 4 to 2, and level 0 clamps -1 to 0, so an unlearned
  // weapon reads the values of level 1.
  return byLevel[std::clamp(level - 1, 0, last)];
}

float SkillBase::CurMultiplyDamage() const { return AtLevel(MultiplyDamageByLevel); }
float SkillBase::CurMultiplySpeed() const { return AtLevel(MultiplySpeedByLevel); }
float SkillBase::CurMultiplyScale() const { return AtLevel(MultiplyScaleByLevel); }
int SkillBase::CurCountBullet() const { return AtLevel(CountBulletByLevel); }

float SkillBase::CurTimeInterval() const {
  // A factor, not an amount taken off: 0.8 turns an interval of 0.5 s into 0.4 s.
  const float reduce = skillHandle ? skillHandle->stats.ReduceTimeCoolDown : 1;
  return AtLevel(TimeIntervalByLevel) * reduce;
}

}  // namespace swarmbreak
