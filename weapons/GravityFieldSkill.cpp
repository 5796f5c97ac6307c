/*
 * Holds at most one field entity, placed under the skill's own entity and remembered in
 * currGravityField. A level gained or a revival creates the field and the hero's death removes it.
 * A null currGravityField means there is no field, and both CreateField and RemoveField test it
 * first, so a repeated event does no harm.
 */
#include "weapons/GravityFieldSkill.h"

#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "weapons/BulletStats.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void GravityFieldSkill::Fields(engine::FieldList<GravityFieldSkill>& f) {
  f.Include<SkillBase>().Field("ListPrefabGravityField", &GravityFieldSkill::ListPrefabGravityField);
}

void GravityFieldSkill::OnEnable() {
  SkillBase::OnEnable();
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHARACTER_DIE, this, &GravityFieldSkill::OnCharacterDie);
  bus.RegisterListener(EventID::CHARACTER_REVIVE, this, &GravityFieldSkill::OnCharacterRevive);
}

void GravityFieldSkill::OnDisable() {
  SkillBase::OnDisable();
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::CHARACTER_DIE, this, &GravityFieldSkill::OnCharacterDie);
  bus.RemoveListener(EventID::CHARACTER_REVIVE, this, &GravityFieldSkill::OnCharacterRevive);
}

void GravityFieldSkill::OnCharacterDie(engine::Component*, const EventParam&) { RemoveField(); }
void GravityFieldSkill::OnCharacterRevive(engine::Component*, const EventParam&) { CreateField(); }

void GravityFieldSkill::LevelUpChange() {
  // The old field has to go first: CreateField returns early while one exists, and the previous
  // level's field would stay.
  RemoveField();
  CreateField();
}

void GravityFieldSkill::CreateField() {
  // Levels count from one: with three prefabs, level 3 takes index 2 and level 4 creates nothing.
  if (currGravityField || level < 1 || level > static_cast<int>(ListPrefabGravityField.size())) return;
  const engine::Template* prefab = ListPrefabGravityField[level - 1].get();
  if (!prefab) return;
  currGravityField = prefab->Instantiate(world(), &entity());
  if (!currGravityField) return;
  engine::Transform& field = currGravityField->transform();
  field.SetLocalPosition({});
  field.SetLocalRotation(0);
  // The size starts from the prefab's authored scale: 2 with a factor of 1.5 gives 3.
  field.SetLocalScale(prefab->root().scale * BulletStats::Scale(*this));
}

void GravityFieldSkill::RemoveField() {
  if (!currGravityField) return;
  world().Destroy(currGravityField);
  // Without this reset CreateField would take the destroyed field for a live one.
  currGravityField = nullptr;
}

void GravityFieldSkill::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillBase::ListAuthoringFaults(faults);
  CheckCoversLevels(faults, "ListPrefabGravityField", ListPrefabGravityField.size());
  TemplateFaults::NeedEach(faults, "ListPrefabGravityField", ListPrefabGravityField);
}

}  // namespace swarmbreak
