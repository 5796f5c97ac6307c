/*
 * Lets the player pick one of the unlocked chapters from a snapping strip. Open builds the strip's
 * data the first time, and on each opening starts Settle, which jumps to the current choice. When
 * the strip snaps to a chapter, OnSnapped stores it in GameDynamicData at once and shows its
 * texts. Apply then only announces the change and goes back. Levels count from 1, strip indexes
 * from 0.
 */
#include "home/SelectChapterPopupUI.h"

#include <algorithm>

#include "common/EventDispatcher.h"
#include "common/GameTexts.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "home/ClickSound.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "shell/IManagerUI.h"

namespace swarmbreak {
namespace {

const std::vector<const ChapterLevelData*>& Chapters() {
  // Lives for the whole program, so the reference returned stays valid when there is no game data.
  static const std::vector<const ChapterLevelData*> none;
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->levelsData.Chapters() : none;
}

// Without player data the answer is 0, which makes Fill build an empty strip.
int BestChapterLevel() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? data->playerData->saveData.BestChapterLevel : 0;
}

}  // namespace

void SelectChapterPopupUI::Fields(engine::FieldList<SelectChapterPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("scrollList", &SelectChapterPopupUI::scrollList).Field("tmpTitle", &SelectChapterPopupUI::tmpTitle);
  f.Field("tmpDes", &SelectChapterPopupUI::tmpDes).Field("btnApply", &SelectChapterPopupUI::btnApply);
}

void SelectChapterPopupUI::Awake() {
  if (btnApply) btnApply->AddListener([this] { Apply(); });
  if (!scrollList) return;
  scrollList->onBindCell = [this](engine::Entity& cell, int index) { BindCell(cell, index); };
  scrollList->onSnapped = [this](int index) { OnSnapped(index); };
}

void SelectChapterPopupUI::Open() {
  PopupUI::Open();
  if (!filled_) Fill();
  StartRoutine(Settle());
}

// The unlocked chapters, built once per scene: every return from a battle
// builds the home scene again, so the strip always has the latest unlock.
void SelectChapterPopupUI::Fill() {
  filled_ = true;
  const auto& chapters = Chapters();
  // Neither number may be exceeded: with 10 records and a best level of 3 the strip gets 3 cells.
  // A negative level counts as 0.
  const int count = std::min(static_cast<int>(chapters.size()), std::max(BestChapterLevel(), 0));
  slots_.clear();
  for (int i = 0; i < count; ++i) slots_.push_back({chapters[i]->icon, chapters[i]->level});
  if (scrollList) scrollList->SetCount(count);
  // Level 3 is index 2. A level of 0 gives -1, which Settle corrects.
  selected_ = GameDynamicData::SelectChapterLevel - 1;
}

engine::Routine SelectChapterPopupUI::Settle() {
  co_await engine::WaitRealMs(kSettleMs);
  const int records = static_cast<int>(Chapters().size());
  // A stored level with no record falls back to the first chapter: level 7 with 5 records is index
  // 6, so level and index become 1 and 0.
  if (selected_ < 0 || selected_ >= records) {
    GameDynamicData::SelectChapterLevel = 1;
    selected_ = 0;
  }
  if (scrollList) scrollList->JumpTo(selected_);
  // Sets the texts directly, so they do not depend on the jump causing a snap.
  ShowChapter(std::max(GameDynamicData::SelectChapterLevel - 1, 0));
}

void SelectChapterPopupUI::BindCell(engine::Entity& cell, int index) const {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  const ChapterSlotData& slot = slots_[index];
  if (engine::Transform* picture = cell.transform().Find(kCellPicture))
    if (auto* image = picture->entity().GetComponent<engine::Image>()) {
      image->sprite = slot.sprite;
      // An empty sprite is made invisible. The alpha has to be set back to 1 for the others, or a
      // cell that was blank before would stay so.
      image->color.a = slot.sprite.empty() ? 0.0f : 1.0f;
    }
  if (engine::Transform* number = cell.transform().Find(kCellNumber))
    if (auto* label = number->entity().GetComponent<engine::Label>()) label->SetText(std::to_string(slot.level));
}

void SelectChapterPopupUI::OnSnapped(int index) {
  // Blanks the texts but leaves the stored choice as it was.
  if (index < 0 || index >= static_cast<int>(Chapters().size())) {
    if (tmpTitle) tmpTitle->SetText({});
    if (tmpDes) tmpDes->SetText({});
    return;
  }
  selected_ = index;
  // Stored on each snap, before any tap on the apply button.
  GameDynamicData::SelectChapterLevel = index + 1;
  ShowChapter(index);
}

void SelectChapterPopupUI::ShowChapter(int index) {
  const auto& chapters = Chapters();
  // Leaves the texts already shown in place, unlike OnSnapped, which clears them.
  if (index < 0 || index >= static_cast<int>(chapters.size())) return;
  if (tmpTitle) tmpTitle->SetText(GameTexts::Get(chapters[index]->title));
  if (tmpDes) tmpDes->SetText(GameTexts::Get(chapters[index]->des));
}

// The event carries no level: listeners find it in GameDynamicData, where OnSnapped has put it.
// Leaving the popup another way keeps that level but posts no event from here.
void SelectChapterPopupUI::Apply() {
  PlayClickSound();
  EventDispatcher::Instance().PostEvent(this, EventID::CHANGE_CHAPTER_LEVEL);
  if (manager) manager->Back();
}

}  // namespace swarmbreak
