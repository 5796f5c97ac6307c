#include "weapons/OfferedSkillCheck.h"

#include <map>

#include "battle/PassiveSkill.h"
#include "battle/SkillBase.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/SkillsStaticData.h"
#include "weapons/ChainLightningS.h"
#include "weapons/ChainLightningSkill.h"
#include "weapons/DrillSkill.h"
#include "weapons/GravityFieldSkill.h"
#include "weapons/KatanaSkill.h"
#include "weapons/KunaiSkill.h"
#include "weapons/MegaMeteorSkill.h"
#include "weapons/ShieldSkill.h"
#include "weapons/SkillBalista.h"
#include "weapons/SkillClaw.h"
#include "weapons/SkillDoctorStrange.h"
#include "weapons/SkillElement.h"
#include "weapons/SkillKnife.h"
#include "weapons/SkillLaser.h"
#include "weapons/SkillLaserS.h"
#include "weapons/SkillSonicBoom.h"
#include "weapons/SkillStorm.h"
#include "weapons/SkillStormS_2.h"

namespace swarmbreak {
namespace {

// Collects the faults of one skill of the container.
class SkillFaults {
 public:
  SkillFaults(std::string file, SkillName name, std::vector<std::string>& out)
      : prefix_(std::move(file) + ": " + std::string(ToString(name)) + ": "), out_(out) {}

  void Add(const std::string& field, const std::string& reason) { out_.push_back(prefix_ + field + ": " + reason); }

  template <class List>
  void CoversLevels(const char* field, const List& list, int levels) {
    if (static_cast<int>(list.size()) < levels)
      Add(field, std::to_string(list.size()) + " entries for " + std::to_string(levels) + " levels");
  }
  void Needs(const char* field, const engine::TemplateRef& shot) {
    if (!shot.get()) Add(field, "no template: the weapon would place nothing");
  }
  void NeedEach(const char* field, const std::vector<engine::TemplateRef>& shots) {
    for (size_t i = 0; i < shots.size(); ++i)
      if (!shots[i].get()) Add(std::string(field) + "[" + std::to_string(i) + "]", "no template");
  }

 private:
  std::string prefix_;
  std::vector<std::string>& out_;
};

bool HasCollider(const engine::Template::Node& node) {
  for (const auto& component : node.components) {
    const std::string& type = component.type->name;
    if (type == "CircleCollider2D" || type == "BoxCollider2D" || type == "CapsuleCollider2D") return true;
  }
  for (const auto& child : node.children)
    if (HasCollider(child)) return true;
  return false;
}

// The lists and templates that the kind of weapon reads.
void CheckWeaponKind(const SkillBase& weapon, SkillFaults& faults) {
  const int levels = weapon.levelMax;
  if (auto* drill = dynamic_cast<const DrillSkill*>(&weapon)) {
    faults.CoversLevels("prefabBullets", drill->prefabBullets, levels);
    faults.NeedEach("prefabBullets", drill->prefabBullets);
  } else if (auto* shield = dynamic_cast<const ShieldSkill*>(&weapon)) {
    faults.CoversLevels("prefabShieldsByLevel", shield->prefabShieldsByLevel, levels);
    faults.CoversLevels("ActiveTimeByLevel", shield->ActiveTimeByLevel, levels);
    for (size_t i = 0; i < shield->prefabShieldsByLevel.size(); ++i) {
      const engine::Template* group = shield->prefabShieldsByLevel[i].get();
      if (!group || !HasCollider(group->root()))
        faults.Add("prefabShieldsByLevel[" + std::to_string(i) + "]", "a blade group without a single blade");
    }
  } else if (auto* field = dynamic_cast<const GravityFieldSkill*>(&weapon)) {
    faults.CoversLevels("ListPrefabGravityField", field->ListPrefabGravityField, levels);
    faults.NeedEach("ListPrefabGravityField", field->ListPrefabGravityField);
  } else if (auto* laser = dynamic_cast<const SkillLaser*>(&weapon)) {
    faults.Needs("prefabDrone", laser->prefabDrone);
    faults.CoversLevels("listPrefabLaser", laser->listPrefabLaser, levels);
    faults.NeedEach("listPrefabLaser", laser->listPrefabLaser);
    if (laser->isEvoled) faults.Needs("prefabBurn", laser->prefabBurn);
  } else if (auto* kunai = dynamic_cast<const KunaiSkill*>(&weapon)) {
    faults.CoversLevels("ListBulletByLevel", kunai->ListBulletByLevel, levels);
    faults.NeedEach("ListBulletByLevel", kunai->ListBulletByLevel);
  } else if (auto* knife = dynamic_cast<const SkillKnife*>(&weapon)) {
    faults.CoversLevels("ListBulletByLevel", knife->ListBulletByLevel, levels);
    faults.NeedEach("ListBulletByLevel", knife->ListBulletByLevel);
  } else if (auto* storm = dynamic_cast<const SkillStorm*>(&weapon)) {
    faults.Needs("prefabBullet", storm->prefabBullet);
    if (auto* lava = dynamic_cast<const SkillStormS_2*>(storm)) faults.Needs("prefabLavarPlash", lava->prefabLavarPlash);
  } else if (auto* chain = dynamic_cast<const ChainLightningSkill*>(&weapon)) {
    faults.Needs("prefabBullet", chain->prefabBullet);
  } else if (auto* chainS = dynamic_cast<const ChainLightningS*>(&weapon)) {
    faults.Needs("prefabBullet", chainS->prefabBullet);
    faults.Needs("prefabBullet2", chainS->prefabBullet2);
  } else if (auto* rain = dynamic_cast<const SkillElement*>(&weapon)) {
    faults.Needs("prefabBullet", rain->prefabBullet);
  } else if (auto* quake = dynamic_cast<const SkillSonicBoom*>(&weapon)) {
    faults.Needs("prefabBoom", quake->prefabBoom);
    if (quake->isSpawnBullet) faults.Needs("prefabBullet", quake->prefabBullet);
  } else if (auto* meteor = dynamic_cast<const MegaMeteorSkill*>(&weapon)) {
    faults.Needs("prefabBullet", meteor->prefabBullet);
  } else if (auto* beam = dynamic_cast<const SkillLaserS*>(&weapon)) {
    faults.Needs("prefabLaser", beam->prefabLaser);
  } else if (auto* burst = dynamic_cast<const SkillDoctorStrange*>(&weapon)) {
    faults.Needs("prefabAoe", burst->prefabAoe);
  } else if (auto* ballista = dynamic_cast<const SkillBalista*>(&weapon)) {
    faults.Needs("prefabBalista", ballista->prefabBalista);
  } else if (auto* sword = dynamic_cast<const KatanaSkill*>(&weapon)) {
    faults.Needs("goPrefabBullet", sword->goPrefabBullet);
  } else if (auto* claw = dynamic_cast<const SkillClaw*>(&weapon)) {
    faults.Needs("prefabBullet", claw->prefabBullet);
  }
}

void CheckWeapon(const SkillBase& weapon, SkillFaults& faults) {
  const int levels = weapon.levelMax;
  faults.CoversLevels("MultiplyDamageByLevel", weapon.MultiplyDamageByLevel, levels);
  faults.CoversLevels("MultiplySpeedByLevel", weapon.MultiplySpeedByLevel, levels);
  faults.CoversLevels("MultiplyScaleByLevel", weapon.MultiplyScaleByLevel, levels);
  faults.CoversLevels("CountBulletByLevel", weapon.CountBulletByLevel, levels);
  faults.CoversLevels("TimeIntervalByLevel", weapon.TimeIntervalByLevel, levels);
  for (size_t i = 0; i < weapon.CountBulletByLevel.size(); ++i)
    if (weapon.CountBulletByLevel[i] < 1)
      faults.Add("CountBulletByLevel[" + std::to_string(i) + "]", "a count below one: that level fires nothing");
  CheckWeaponKind(weapon, faults);
}

// The skill container named by the hero's skill holder.
const engine::Template* ContainerOf(const engine::Template& hero) {
  for (const auto& component : hero.root().components) {
    if (component.type->name != "SkillHandle") continue;
    const auto path = component.fields.find("prefabSkills");
    if (path == component.fields.end() || !path->is_string()) return nullptr;
    return engine::TemplateLibrary::Instance().Load(path->get<std::string>());
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> CheckOfferedSkills(const SkillsStaticData& skills, const engine::Template& hero,
                                            engine::World& scratch) {
  std::vector<std::string> faults;
  const engine::Template* found = ContainerOf(hero);
  if (!found) {
    faults.push_back(hero.name() + ": SkillHandle.prefabSkills: no skill container, so no skill the chooser offers can act");
    return faults;
  }
  const engine::Template& container = *found;
  engine::BindContext ctx(container.name(), &engine::TemplateLibrary::Instance());
  engine::Entity* root = container.BuildInactive(scratch, nullptr, ctx);
  std::vector<SkillBase*> weaponList;
  std::vector<PassiveSkill*> passiveList;
  root->GetComponentsInChildren(weaponList, true);
  root->GetComponentsInChildren(passiveList, true);
  std::map<SkillName, const SkillBase*> weapons;
  std::map<SkillName, const PassiveSkill*> passives;
  for (const SkillBase* weapon : weaponList) weapons.emplace(weapon->skillName, weapon);
  for (const PassiveSkill* passive : passiveList) passives.emplace(passive->skillName, passive);

  for (const SkillData* record : skills.Skills()) {
    // The chooser never offers the meat: it is what comes when nothing else can.
    if (record->type == SkillName::DEFAULT_MEAT) continue;
    SkillFaults recordFaults(container.name(), record->type, faults);
    if (record->group == GroupSkill::ACTIVE) {
      auto weapon = weapons.find(record->type);
      if (weapon == weapons.end()) recordFaults.Add("skillName", "offered as a weapon, but the hero has no weapon of that name");
      else CheckWeapon(*weapon->second, recordFaults);
    } else {
      auto passive = passives.find(record->type);
      if (passive == passives.end()) recordFaults.Add("skillName", "offered as a bonus, but the hero has no bonus of that name");
      else if (passive->second->buffType == BuffType::NONE || passive->second->bonusValues.empty())
        recordFaults.Add("bonusValues", "a bonus that raises nothing");
    }
  }
  scratch.DestroyImmediate(root);
  return faults;
}

}  // namespace swarmbreak
