#pragma once
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace swarmbreak {

// What the content check asks of a boss template beyond its fields binding:
// an idle behaviour to run between attacks, every animation a behaviour or
// the death names present in the boss's rig, and every projectile a behaviour
// throws a real enemy projectile (one the "MonsterBullet" pool can stamp and
// take back). Templates without a boss pass unchecked.
class BossTemplateCheck {
 public:
  // The template fields that name what a behaviour throws.
  static constexpr const char* ProjectileFields[] = {"prefabBullet", "prefabBomb", "tfBullet", "prefabBulletDash"};

  // Every fault as "file: Component.field: reason".
  static std::vector<std::string> Check(const engine::Template& boss, const std::string& file);
};

}  // namespace swarmbreak
