/*
 * Shows the rewards of the idle patrol and lets the player collect them. Open fills in what holds
 * for the whole visit, such as the chapter picture and hourly rates, and draws the first amounts.
 * From then on TickRewards redraws the amounts once a second while the popup is enabled, and
 * Update walks the hero. Claim and QuickEarnings both collect through PatrolRewards and, if that
 * succeeds, move on to the reward popup.
 */
#include "home/PatrolPopupUI.h"

#include <cmath>

#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "common/GameConfigData.h"
#include "home/ClickSound.h"
#include "progression/GameData.h"
#include "progression/PatrolRewards.h"
#include "shell/AlertPanel.h"
#include "shell/IManagerUI.h"

namespace swarmbreak {
namespace {

// Null until the player's data is there; callers check it each time and keep no copy.
PlayerSaveData* Save() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? &data->playerData->saveData : nullptr;
}

// Null as well when the static data is missing. Open then leaves the picture and the rates as they
// are.
const ChapterLevelData* BestChapter() {
  GameData* data = GameData::Instance();
  PlayerSaveData* save = Save();
  return save && data->staticData ? data->staticData->GetChapterLevel(save->BestChapterLevel) : nullptr;
}

}  // namespace

void PatrolPopupUI::Fields(engine::FieldList<PatrolPopupUI>& f) {
  f.Include<PopupUI>();
  f.Field("btnClaim", &PatrolPopupUI::btnClaim).Field("btnQuickEarnings", &PatrolPopupUI::btnQuickEarnings);
  f.Field("btnClose", &PatrolPopupUI::btnClose).Field("tmpQuickCount", &PatrolPopupUI::tmpQuickCount);
  f.Field("tmpGoldRate", &PatrolPopupUI::tmpGoldRate).Field("tmpExpRate", &PatrolPopupUI::tmpExpRate);
  f.Field("tmpMaxAfk", &PatrolPopupUI::tmpMaxAfk).Field("tmpTime", &PatrolPopupUI::tmpTime);
  f.Field("imgFloor", &PatrolPopupUI::imgFloor).Field("tfHero", &PatrolPopupUI::tfHero);
  f.Field("tmpGold", &PatrolPopupUI::tmpGold).Field("tmpExp", &PatrolPopupUI::tmpExp);
  f.Field("tmpItems", &PatrolPopupUI::tmpItems).Field("tmpPieces", &PatrolPopupUI::tmpPieces);
}

void PatrolPopupUI::Awake() {
  if (btnClaim) btnClaim->AddListener([this] { Claim(); });
  if (btnQuickEarnings) btnQuickEarnings->AddListener([this] { QuickEarnings(); });
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      if (manager) manager->Open(PopupType::CAMPAIGN, false);
    });
}

// OnDisable undoes both steps. Without that, each enabling would add another listener and another
// ticking routine.
void PatrolPopupUI::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::USER_COLLECT_PATROL_REWARD, this, &PatrolPopupUI::OnCollected);
  StartRoutine(TickRewards());
}

void PatrolPopupUI::OnDisable() {
  EventDispatcher::Instance().RemoveListeners(this);
  StopAllRoutines();
}

void PatrolPopupUI::Open() {
  PopupUI::Open();
  const ChapterLevelData* chapter = BestChapter();
  // The chapter's picture, not its floor tile: a tile stretched over the
  // whole scene looks rough and trips the software renderer.
  if (imgFloor && chapter) imgFloor->sprite = chapter->icon;
  // The record holds gold per minute: 20 shows as "1200/h".
  if (chapter && tmpGoldRate) tmpGoldRate->SetText(std::to_string(chapter->afkEarningGoldPerMin * 60) + "/h");
  if (chapter && tmpExpRate) tmpExpRate->SetText(std::to_string(chapter->afkEarningExpPerMin * 60) + "/h");
  // Whole hours only, the rest is cut off: 720 minutes show 12, 90 show 1.
  if (tmpMaxAfk)
    tmpMaxAfk->SetText("Max " + std::to_string(GameConfigData::Instance()->PatrolMaxAfkTimeMinutes / 60) + "h AFK");
  ShowQuickCount();
  ShowRewards();
}

// The hero walks to and fro across the floor, in real time like the popup.
void PatrolPopupUI::Update() {
  if (!tfHero) return;
  // walk_ is the distance covered on a round trip of 4 * 260 = 1040 units, about 11.6 seconds at
  // 90 a second. The remainder starts the next round without a jump.
  walk_ = std::fmod(walk_ + engine::Time::unscaledDeltaTime() * kWalkSpeed, 4 * kWalkSpan);
  // Folds the round trip into a position: 0 gives -260, 260 gives 0, 520 gives 260, and 780 is
  // back at 0.
  tfHero->anchoredPosition.x = kWalkSpan - std::fabs(walk_ - 2 * kWalkSpan);
  // The first half of the trip leads to the right; on the way back the negative scale mirrors the
  // picture.
  const bool facingRight = walk_ < 2 * kWalkSpan;
  tfHero->entity().transform().SetLocalScale({facingRight ? 1.0f : -1.0f, 1, 1});
}

engine::Routine PatrolPopupUI::TickRewards() {
  for (;;) {
    // The wait comes first because Open has already drawn the amounts. The loop has no exit of its
    // own: OnDisable stops it.
    co_await engine::WaitRealMs(1000);
    ShowRewards();
  }
}

void PatrolPopupUI::ShowRewards() {
  PlayerSaveData* save = Save();
  auto patrol = PatrolRewards::OfGame();
  if (!save || !patrol) return;
  // Set again on each tick, so the button wakes up while the popup is open.
  if (btnClaim) btnClaim->interactable = save->AllowCollectPatrol();
  // False asks for the ordinary patrol, the same flag Claim collects with; QuickEarnings passes
  // true.
  const PatrolReward reward = patrol->GetRewardPatrol(false);
  const std::pair<engine::Label*, int64_t> amounts[] = {
      {tmpGold, reward.gold}, {tmpExp, reward.exp}, {tmpItems, reward.items}, {tmpPieces, reward.pieces}};
  for (auto [label, amount] : amounts)
    if (label) label->SetText(Extensions::ToShortString(amount));
  if (tmpTime) tmpTime->SetText(Extensions::MinToHoursString(save->GetCurrentTimeReward(false)));
}

void PatrolPopupUI::ShowQuickCount() {
  if (PlayerSaveData* save = Save(); save && tmpQuickCount)
    tmpQuickCount->SetText(engine::Localization::Text(STR_QUICK_LEFT) + std::to_string(save->QuickPatrolCount));
}

void PatrolPopupUI::Claim() {
  PlayClickSound();
  PlayerSaveData* save = Save();
  auto patrol = PatrolRewards::OfGame();
  // Asked again here because the button's state can be up to a second old.
  if (!save || !patrol || !save->AllowCollectPatrol()) return;
  if (patrol->CollectPatrol(false) && manager) manager->Open(PopupType::GROUP_ITEM_REWARD, false);
}

void PatrolPopupUI::QuickEarnings() {
  PlayClickSound();
  PlayerSaveData* save = Save();
  auto patrol = PatrolRewards::OfGame();
  if (save && patrol && save->CanPatrol()) {
    // The return below comes either way, so a collection that fails ends without a notice. The
    // remaining count is not redrawn here: OnCollected does that when the collect event arrives.
    if (patrol->CollectPatrol(true) && manager) manager->Open(PopupType::GROUP_ITEM_REWARD, false);
    return;
  }
  if (AlertPanel* alert = AlertPanel::Instance())
    alert->ShowNotice(engine::Localization::Text(STR_NOT_ENOUGH_STAMINA), nullptr);
}

}  // namespace swarmbreak
