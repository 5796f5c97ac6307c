/*
 * Builds a boss template inactive in a scratch world and lists what is wrong with its content.
 * Check reads two views of the same boss: the built components for pointers and animation names,
 * and the raw template specs for the projectile paths. TypeOf links the two, so a fault names the
 * authored component type, and Carries builds a thrown template the same way to see what it holds.
 * Faults are gathered, not thrown, so one run reports them all.
 */
#include "enemies/BossTemplateCheck.h"

#include "enemies/BossCharacter.h"
#include "enemies/EnemyBehavior.h"
#include "enemies/EnemyProjectile.h"
#include "engine/anim/RigLibrary.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {
namespace {

// Built inactive in a world of its own, so no component runs.
template <class T>
bool Carries(const engine::Template& authored) {
  engine::World scratch;
  engine::BindContext ctx(authored.name(), &engine::TemplateLibrary::Instance());
  engine::Entity* root = authored.BuildInactive(scratch, nullptr, ctx);
  return root && root->GetComponent<T>();
}

// Pairs built components with specs by index, so it relies on the root's components being built in
// spec order. A component that is not on the root, or whose spec has no type, gets the plain word
// "component".
std::string TypeOf(const engine::Template& authored, const engine::Component* component, engine::Entity& root) {
  const auto& specs = authored.root().components;
  const auto& built = root.components();
  for (size_t i = 0; i < built.size() && i < specs.size(); ++i)
    if (built[i].get() == component && specs[i].type) return specs[i].type->name;
  return "component";
}

}  // namespace

std::vector<std::string> BossTemplateCheck::Check(const engine::Template& boss, const std::string& file) {
  std::vector<std::string> faults;
  engine::World scratch;
  engine::BindContext ctx(file, &engine::TemplateLibrary::Instance());
  engine::Entity* root = boss.BuildInactive(scratch, nullptr, ctx);
  const BossCharacter* character = root ? root->GetComponent<BossCharacter>() : nullptr;
  if (!character) return faults;
  const std::string bossType = TypeOf(boss, character, *root);
  auto fault = [&](const std::string& where, const std::string& reason) { faults.push_back(file + ": " + where + ": " + reason); };

  if (!character->idleBehavior) fault(bossType + ".idleBehavior", "the boss has no idle behaviour to run between attacks");

  const auto* model = root->GetComponentInChildren<engine::SkeletonAnimation>(true);
  const engine::RigData* rig = model && !model->rig.name.empty() ? engine::RigLibrary::Instance().Load(model->rig.name) : nullptr;
  if (!rig) fault(bossType, "the boss has no skeletal rig to play its behaviours");
  // Stays silent when there is no rig, so a boss without one gets a single fault and not another
  // for each animation name.
  auto checkAnimation = [&](const std::string& where, const std::string& animation) {
    if (rig && !rig->FindAnimation(animation))
      fault(where, "the rig '" + rig->name + "' has no animation '" + animation + "'");
  };
  checkAnimation(bossType + ".animationNameDeath", character->animationNameDeath);

  std::vector<EnemyBehavior*> behaviors;
  root->GetComponents(behaviors);
  for (const EnemyBehavior* behavior : behaviors) checkAnimation(TypeOf(boss, behavior, *root) + ".animationName", behavior->animationName);

  for (const auto& spec : boss.root().components) {
    if (!spec.type) continue;
    for (const char* field : ProjectileFields) {
      // Fields are matched by name on each typed spec of the root, behaviour or not. A field left
      // out, or holding something other than a string, is passed over.
      if (!spec.fields.contains(field) || !spec.fields[field].is_string()) continue;
      const std::string path = spec.fields[field].get<std::string>();
      const engine::Template* projectile = engine::TemplateLibrary::Instance().Load(path);
      if (!projectile) continue;  // the binding has reported the missing template
      if (!Carries<EnemyProjectile>(*projectile))
        fault(spec.type->name + "." + field,
              "'" + path + "' is no enemy projectile: without one the \"MonsterBullet\" pool cannot stamp it or take it back");
    }
  }
  return faults;
}

}  // namespace swarmbreak
