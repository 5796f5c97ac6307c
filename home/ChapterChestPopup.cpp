/*
 * Fills a panel with a row for each chest of the chapter that ChapterChestClaims currently picks.
 * Enabling builds the rows and disabling destroys them. Every row gets a callback into Rebuild,
 * which refreshes the rows in place or replaces them when another chapter is picked. The items
 * vector is what both of those steps walk.
 */
#include "home/ChapterChestPopup.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "home/ItemChapterChest.h"
#include "progression/ChapterChestClaims.h"
#include "progression/ChapterLevelData.h"

namespace swarmbreak {

void ChapterChestPopup::Fields(engine::FieldList<ChapterChestPopup>& f) {
  f.Field("content", &ChapterChestPopup::content).Field("tmpChapter", &ChapterChestPopup::tmpChapter);
}

void ChapterChestPopup::OnEnable() { Build(); }

void ChapterChestPopup::OnDisable() { DestroyRows(); }

void ChapterChestPopup::Build() {
  auto claims = ChapterChestClaims::OfGame();
  chapterLevelData = claims ? claims->GetChapterDataByProgressCollectReward() : nullptr;
  const bool any = chapterLevelData && !chapterLevelData->chapterChests.empty();
  if (tmpChapter)
    tmpChapter->SetText(chapterLevelData ? engine::Localization::Text(STR_CHAPTER_TITLE) + " " +
                                               std::to_string(chapterLevelData->level)
                                         : std::string());
  // A chapter without chests has its title overwritten by the no-chests text; when just the
  // content parent is absent, the title stays.
  if (!any || !content) {
    if (tmpChapter && !any) tmpChapter->SetText(engine::Localization::Text(STR_NO_CHESTS));
    return;
  }
  const engine::Template* row = engine::TemplateLibrary::Instance().Load(kRowTemplate);
  if (!row) return;
  for (const ChapterChest& chest : chapterLevelData->chapterChests) {
    engine::Entity* entity = row->Instantiate(world(), content);
    auto* item = entity ? entity->GetComponent<ItemChapterChest>() : nullptr;
    if (!item) continue;
    item->Init(chapterLevelData->level, chest, [this] { Rebuild(); });
    items.push_back(item);
  }
}

// After a claim: the same chapter's rows show their new state; a chapter
// finished gives its place to the next one's rows.
void ChapterChestPopup::Rebuild() {
  auto claims = ChapterChestClaims::OfGame();
  // Comparing addresses is enough to tell whether the pick has moved to another chapter.
  if (claims && claims->GetChapterDataByProgressCollectReward() == chapterLevelData) {
    for (ItemChapterChest* item : items) item->ShowState();
    return;
  }
  // A row's own callback can lead here; its entity lasts until the frame ends, so the callback can
  // still return.
  DestroyRows();
  Build();
}

void ChapterChestPopup::DestroyRows() {
  for (ItemChapterChest* item : items) {
    // Hidden at once so the layout does not keep them until the frame ends.
    item->entity().SetActive(false);
    world().Destroy(&item->entity());
  }
  items.clear();
}

}  // namespace swarmbreak
