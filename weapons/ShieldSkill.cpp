/*
 * Keeps at most one blade group, held in curGroup and built as a child of this entity. Gaining a
 * level replaces the group, the hero's death removes it and a revival builds it again from the
 * current level's template. The authoring check covers the same per-level list that creation
 * reads.
 */
#include "weapons/ShieldSkill.h"

#include <algorithm>

#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/GroupShield.h"

namespace swarmbreak {
namespace {
// Every collider of a blade group is a blade.
bool HasBlade(const engine::Template::Node& node) {
  // Matches collider types by exact name, so a collider of another type does not count. The search
  // goes down through the children and stops at the first match.
  for (const auto& component : node.components) {
    const std::string& type = component.type->name;
    if (type == "CircleCollider2D" || type == "BoxCollider2D" || type == "CapsuleCollider2D") return true;
  }
  for (const auto& child : node.children)
    if (HasBlade(child)) return true;
  return false;
}
}  // namespace

void ShieldSkill::Fields(engine::FieldList<ShieldSkill>& f) {
  f.Include<SkillBase>()
      .Field("prefabShieldsByLevel", &ShieldSkill::prefabShieldsByLevel)
      .Field("ActiveTimeByLevel", &ShieldSkill::ActiveTimeByLevel);
}

void ShieldSkill::OnEnable() {
  SkillBase::OnEnable();
  auto& bus = EventDispatcher::Instance();
  // Each registration here has its matching removal in OnDisable, with the same event and method;
  // keep the two in step.
  bus.RegisterListener(EventID::CHARACTER_DIE, this, &ShieldSkill::OnCharacterDie);
  bus.RegisterListener(EventID::CHARACTER_REVIVE, this, &ShieldSkill::OnCharacterRevive);
}

void ShieldSkill::OnDisable() {
  SkillBase::OnDisable();
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::CHARACTER_DIE, this, &ShieldSkill::OnCharacterDie);
  bus.RemoveListener(EventID::CHARACTER_REVIVE, this, &ShieldSkill::OnCharacterRevive);
}

void ShieldSkill::OnCharacterDie(engine::Component*, const EventParam&) { DestroyGroup(); }
void ShieldSkill::OnCharacterRevive(engine::Component*, const EventParam&) { CreateGroup(); }

void ShieldSkill::LevelUpChange() {
  // The old group has to go first, because CreateGroup does nothing while curGroup is set.
  DestroyGroup();
  CreateGroup();
}

void ShieldSkill::OnLevelupAnySkill(engine::Component*, const EventParam&) { bulletScaleReal = BulletStats::Scale(*this); }

const engine::Template* ShieldSkill::CurPrefabShield() const {
  // Levels count from 1, so level 1 reads entry 0; with five entries, levels 0 and 6 both give
  // null.
  if (level < 1 || level > static_cast<int>(prefabShieldsByLevel.size())) return nullptr;
  return prefabShieldsByLevel[level - 1].get();
}

float ShieldSkill::CurActiveTime() const {
  if (ActiveTimeByLevel.empty()) return 0;
  // Here levels past the list reuse the last entry: with three times, level 5 reads entry 2. The
  // empty check comes first because clamp needs an upper bound that is not below the lower one.
  return ActiveTimeByLevel[std::clamp(level - 1, 0, static_cast<int>(ActiveTimeByLevel.size()) - 1)];
}

void ShieldSkill::CreateGroup() {
  const engine::Template* prefab = CurPrefabShield();
  if (!prefab || curGroup) return;
  engine::Entity* group = prefab->Instantiate(world(), &entity());
  if (!group) return;
  group->transform().SetLocalPosition({});
  group->transform().SetLocalRotation(0);
  curGroup = group->GetComponent<GroupShield>();
  // A template whose root lacks the component gets one added, so Init can run on either kind.
  if (!curGroup) curGroup = group->AddComponent<GroupShield>();
  curGroup->Init(this);
}

void ShieldSkill::DestroyGroup() {
  if (!curGroup) return;
  world().Destroy(&curGroup->entity());
  // Cleared at once so that a following CreateGroup is not blocked and a second DestroyGroup does
  // nothing.
  curGroup = nullptr;
}

void ShieldSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  CheckCoversLevels(faults, "prefabShieldsByLevel", prefabShieldsByLevel.size());
  CheckCoversLevels(faults, "ActiveTimeByLevel", ActiveTimeByLevel.size());
  for (size_t i = 0; i < prefabShieldsByLevel.size(); ++i) {
    const engine::Template* group = prefabShieldsByLevel[i].get();
    // A reference that yields no template is reported in the same words as a group without
    // colliders. The index counts from 0, so entry 0 is level 1.
    if (!group || !HasBlade(group->root()))
      faults.push_back("prefabShieldsByLevel[" + std::to_string(i) + "]: a blade group without a single blade");
  }
}

}  // namespace swarmbreak
