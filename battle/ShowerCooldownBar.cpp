/*
 * Keeps a single cooldown bar attached to an active cooldown source among the entity's children.
 * While enabled, the component hears SKILL_LEVEL_UP_AFTER. Each event first checks whether the bar
 * still follows a usable source; if not, the first active one found takes over, and the bar is
 * created if there is none yet.
 */
#include "battle/ShowerCooldownBar.h"

#include <vector>

#include "battle/BarPlacement.h"
#include "battle/CooldownBarSprite.h"
#include "battle/ICoolDown.h"
#include "common/EventDispatcher.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void ShowerCooldownBar::Fields(engine::FieldList<ShowerCooldownBar>& f) {
  f.Field("prefabCooldownBar", &ShowerCooldownBar::prefabCooldownBar)
      .Field("marginY", &ShowerCooldownBar::marginY)
      .Field("marginX", &ShowerCooldownBar::marginX);
}

void ShowerCooldownBar::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this,
                                               &ShowerCooldownBar::OnSkillLevelUp);
}

void ShowerCooldownBar::OnDisable() {
  EventDispatcher::Instance().RemoveListener(EventID::SKILL_LEVEL_UP_AFTER, this, &ShowerCooldownBar::OnSkillLevelUp);
}

bool ShowerCooldownBar::FollowsEnabledSource() const {
  const ICoolDown* source = bar ? bar->source() : nullptr;
  // The source must report itself enabled and its component must be active as well; if either
  // fails, the caller searches again.
  return source && source->IsEnable() && bar->sourceComponent()->isActiveAndEnabled();
}

void ShowerCooldownBar::OnSkillLevelUp(engine::Component*, const EventParam&) {
  if (FollowsEnabledSource()) return;
  std::vector<ICoolDown*> sources;
  entity().GetComponentsInChildren(sources);
  for (ICoolDown* source : sources) {
    // The cast reaches the component side of the source, which knows whether it is active and is
    // handed to Follow.
    auto* owner = dynamic_cast<engine::Component*>(source);
    if (!owner || !owner->isActiveAndEnabled()) continue;
    // One bar for the hero: it moves on to the weapon that replaced the old one.
    if (!bar) {
      const engine::Template* prefab = prefabCooldownBar.get();
      engine::Entity* made = prefab ? PlaceBar(*prefab, entity(), marginX, marginY) : nullptr;
      bar = made ? made->GetComponent<CooldownBarSprite>() : nullptr;
      // The bar stays null here, so the next learned skill tries again.
      if (!bar) return;
    }
    bar->Follow(*source, *owner);
    return;
  }
}

}  // namespace swarmbreak
