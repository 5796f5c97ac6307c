/*
 * Creates a bar from a template when the entity starts and has it follow that entity's IAlive.
 */
#include "battle/ShowerHpBar.h"

#include "battle/BarPlacement.h"
#include "battle/HpBarSprite.h"
#include "battle/IAlive.h"
#include "engine/core/Entity.h"
#include "engine/templates/Template.h"

namespace swarmbreak {

void ShowerHpBar::Fields(engine::FieldList<ShowerHpBar>& f) {
  f.Field("prefabHpBar", &ShowerHpBar::prefabHpBar)
      .Field("marginY", &ShowerHpBar::marginY)
      .Field("marginX", &ShowerHpBar::marginX);
}

void ShowerHpBar::Start() {
  const auto* unit = entity().GetComponent<IAlive>();
  const engine::Template* prefab = prefabHpBar.get();
  // An entity without IAlive, or a template that does not resolve, goes without a bar; one already
  // set is kept.
  if (!unit || !prefab || bar) return;
  engine::Entity* made = PlaceBar(*prefab, entity(), marginX, marginY);
  bar = made ? made->GetComponent<HpBarSprite>() : nullptr;
  if (bar) bar->Follow(*unit);
}

}  // namespace swarmbreak
