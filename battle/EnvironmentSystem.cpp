#include "battle/EnvironmentSystem.h"

#include "engine/core/Entity.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void EnvironmentSystem::Fields(engine::FieldList<EnvironmentSystem>& f) {
  f.Field("rendererBG", &EnvironmentSystem::rendererBG);
}

void EnvironmentSystem::Awake() {
  if (!rendererBG) rendererBG = entity().GetComponent<engine::SpriteRenderer>();
}

void EnvironmentSystem::Start() {
  if (GameDynamicData::CurGameMode != GameMode::CAMPAIGN || !rendererBG) return;
  GameData* data = GameData::Instance();
  if (!data || !data->staticData) return;
  // A missing chapter is reported by the catalogue; the authored picture stays.
  const ChapterLevelData* chapter = data->staticData->GetChapterLevel(GameDynamicData::SelectChapterLevel);
  if (!chapter) return;
  rendererBG->SetSprite(chapter->bg);
  rendererBG->size = BackgroundSize;
}

}  // namespace swarmbreak
