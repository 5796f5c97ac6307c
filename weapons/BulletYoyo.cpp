/*
 * Keeps a line's first two points on the hero and on this entity. Without a line or a hero,
 * nothing is redrawn and the last points stay.
 */
#include "weapons/BulletYoyo.h"

#include "battle/MainCharacter.h"
#include "engine/core/Entity.h"
#include "engine/render/LineRenderer.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void BulletYoyo::Fields(engine::FieldList<BulletYoyo>& f) { f.Field("line", &BulletYoyo::line); }

void BulletYoyo::LateUpdate() {
  const MainCharacter* hero = GameDynamicData::mainCharacter;
  if (!line || !hero) return;
  // A line that already has more points keeps its extra ones.
  if (line->positionCount() < 2) line->SetPositionCount(2);
  line->SetPosition(0, hero->transform().position());
  line->SetPosition(1, transform().position());
}

}  // namespace swarmbreak
