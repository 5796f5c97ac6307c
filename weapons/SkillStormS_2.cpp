/*
 * Drops lava splashes under the storm that the base class keeps, at the scale the base worked out
 * when it last made one. Update relies on Storm() for a live storm and on its own timeRefresh
 * stamp for the spacing.
 */
#include "weapons/SkillStormS_2.h"

#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/TemplateFaults.h"

namespace swarmbreak {

void SkillStormS_2::Fields(engine::FieldList<SkillStormS_2>& f) {
  f.Include<SkillStorm>()
      .Field("prefabLavarPlash", &SkillStormS_2::prefabLavarPlash)
      .Field("timeIntervalTrail", &SkillStormS_2::timeIntervalTrail);
}

// The trail keeps coming whatever becomes of the hero, as long as a storm is out.
void SkillStormS_2::Update() {
  engine::Entity* storm = Storm();
  // With the defaults of 5 and 1.5, the first splash waits until the game time passes 6.5.
  if (!storm || engine::Time::time() - timeRefresh <= timeIntervalTrail) return;
  // Stamped before the template check and the spawn, so a splash that fails to appear still uses
  // up its interval.
  timeRefresh = engine::Time::time();
  const engine::Template* splash = prefabLavarPlash.get();
  if (!splash) return;
  engine::Entity* lava = world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *splash,
                                                                     storm->transform().position(), 0);
  if (lava) lava->transform().SetLocalScale(splash->root().scale * bulletScaleReal);
}

void SkillStormS_2::ListAuthoringFaults(std::vector<std::string>& faults) const {
  SkillStorm::ListAuthoringFaults(faults);
  TemplateFaults::Needs(faults, "prefabLavarPlash", prefabLavarPlash);
}

}  // namespace swarmbreak
