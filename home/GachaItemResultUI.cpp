/*
 * Plays collected equipment back as a reveal, card by card and then as a grid. Open takes the
 * cached results, starts the flow and resets the screen; from then on Update ticks the flow and
 * brings the entities in line with it. The flow owns the timing, while cardShown_ and the size of
 * items record what the screen has caught up with. Skip only moves the flow, so the screen follows
 * at the next Update.
 */
#include "home/GachaItemResultUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/ClickSound.h"
#include "home/EquipmentLook.h"
#include "home/GachaRewardItemMini.h"
#include "home/UIManagerHome.h"
#include "progression/GameDynamicData.h"

namespace swarmbreak {

void GachaItemResultUI::Fields(engine::FieldList<GachaItemResultUI>& f) {
  f.Include<PopupUI>();
  f.Field("goChest", &GachaItemResultUI::goChest).Field("curItem", &GachaItemResultUI::curItem);
  f.Field("imgBurst", &GachaItemResultUI::imgBurst).Field("imgCardFrame", &GachaItemResultUI::imgCardFrame);
  f.Field("imgCardIcon", &GachaItemResultUI::imgCardIcon).Field("tmpCardTitle", &GachaItemResultUI::tmpCardTitle);
  f.Field("tmpCardRarity", &GachaItemResultUI::tmpCardRarity).Field("tmpFinish", &GachaItemResultUI::tmpFinish);
  f.Field("tfGrid", &GachaItemResultUI::tfGrid).Field("prefabMini", &GachaItemResultUI::prefabMini);
  f.Field("btnSkip", &GachaItemResultUI::btnSkip).Field("btnClose", &GachaItemResultUI::btnClose);
  f.Field("cardRise", &GachaItemResultUI::cardRise);
}

void GachaItemResultUI::Awake() {
  if (btnSkip)
    btnSkip->AddListener([this] {
      PlayClickSound();
      Skip();
    });
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      CloseToShop();
    });
  // The card's resting height is read once, before any animation: AnimateCard overwrites the
  // position, so reading it later could take a raised card as the base.
  if (curItem)
    if (auto* rect = curItem->GetComponent<engine::RectTransform>()) cardBaseY_ = rect->anchoredPosition.y;
}

void GachaItemResultUI::Open() {
  // Update adds cells until items is as long as the flow's count, so cells left from an earlier
  // run would keep new ones from being made.
  ClearGrid();
  resultData = GameDynamicData::cachedUserEquipmentCollected;
  flow_.Start(static_cast<int>(resultData.size()));
  // Matches a flow with no card out yet, so the first card counts as a change.
  cardShown_ = -1;
  if (goChest) goChest->SetActive(true);
  if (tmpFinish) tmpFinish->SetActive(false);
  if (curItem) curItem->SetActive(false);
  if (btnClose) btnClose->entity().SetActive(false);
  if (btnSkip) btnSkip->entity().SetActive(true);
  PopupUI::Open();
}

void GachaItemResultUI::Update() {
  // The flow counts milliseconds, and unscaled time keeps the reveal running at its pace whatever
  // the game's time scale.
  flow_.Tick(engine::Time::unscaledDeltaTime() * 1000);
  // The new card is filled before AnimateCard runs, so it is posed for its own age in the same
  // frame.
  if (flow_.CardShown() != cardShown_) ShowCard(flow_.CardShown());
  AnimateCard();
  while (static_cast<int>(items.size()) < flow_.CellsShown()) AddCell(static_cast<int>(items.size()));
  if (flow_.IsGrid()) {
    if (goChest) goChest->SetActive(false);
    if (tmpFinish) tmpFinish->SetActive(true);
    if (btnSkip) btnSkip->entity().SetActive(false);
  }
  if (btnClose) btnClose->entity().SetActive(flow_.IsEndReward());
}

void GachaItemResultUI::Skip() { flow_.Skip(); }

void GachaItemResultUI::ShowCard(int index) {
  cardShown_ = index;
  if (!curItem) return;
  // An index of -1, between cards or once the grid starts, hides the card.
  curItem->SetActive(index >= 0);
  if (index < 0 || index >= static_cast<int>(resultData.size()) || !resultData[index]) return;
  const EquipmentLook look = EquipmentLook::Of(*resultData[index]);
  if (tmpCardTitle) {
    tmpCardTitle->SetText(look.title);
    tmpCardTitle->color = look.color;
  }
  if (tmpCardRarity) {
    tmpCardRarity->SetText(look.rarityTitle);
    tmpCardRarity->color = look.color;
  }
  if (imgCardFrame) imgCardFrame->sprite = look.frame;
  if (imgCardIcon) imgCardIcon->sprite = look.icon;
  // This overwrites the burst's alpha too; AnimateCard sets it again later in the same Update.
  if (imgBurst) imgBurst->color = look.color;
}

// The card turns twice about its upright while it flies up; the item shows
// once the turn is done, with its rarity's burst fading out behind it.
void GachaItemResultUI::AnimateCard() {
  if (!curItem || cardShown_ < 0) return;
  const float age = flow_.CardAgeMs();
  const float spin = std::min(age / GachaRevealFlow::kSpinMs, 1.0f);
  const float rise = std::min(age / GachaRevealFlow::kRiseMs, 1.0f);
  // The width is the cosine of an angle that runs through two full turns in kSpinMs. At 100 ms the
  // angle is a quarter turn and the card is edge-on, held at 0.05 instead of zero; at 200 ms it is
  // full width again, as it is at the end.
  const float turn = std::abs(std::cos(spin * 4 * 3.14159265f));
  curItem->transform().SetLocalScale({std::max(turn, 0.05f), 1, 1});
  // The rise slows towards the top: at 600 of 1200 ms it has covered 0.75 of cardRise, 187.5 of
  // the default 250.
  if (auto* rect = curItem->GetComponent<engine::RectTransform>())
    rect->anchoredPosition.y = cardBaseY_ + cardRise * (1 - (1 - rise) * (1 - rise));
  if (imgCardIcon) imgCardIcon->entity().SetActive(spin >= 1);
  if (tmpCardTitle) tmpCardTitle->entity().SetActive(rise >= 1);
  if (tmpCardRarity) tmpCardRarity->entity().SetActive(rise >= 1);
  if (imgBurst) {
    // The burst starts as the spin ends and lasts 600 ms: at 1100 ms it is half done, with alpha
    // 0.4 and scale 1.5.
    const float burst = std::clamp((age - GachaRevealFlow::kSpinMs) / 600.0f, 0.0f, 1.0f);
    imgBurst->entity().SetActive(spin >= 1 && burst < 1);
    imgBurst->color.a = 0.8f * (1 - burst);
    imgBurst->entity().transform().SetLocalScale({1 + burst, 1 + burst, 1});
  }
  if (goChest) {
    // The chest swells for the first 300 ms of each card, up to 1.12 at 150 ms, and settles back.
    const float open = std::clamp(age / 300.0f, 0.0f, 1.0f);
    const float pulse = 1 + 0.12f * std::sin(open * 3.14159265f);
    goChest->transform().SetLocalScale({pulse, pulse, 1});
  }
}

// Each path adds exactly one entry to items, which is what ends the loop in Update.
void GachaItemResultUI::AddCell(int index) {
  const engine::Template* cell = prefabMini.get();
  engine::Entity* made = cell && tfGrid ? cell->Instantiate(world(), tfGrid) : nullptr;
  auto* mini = made ? made->GetComponentInChildren<GachaRewardItemMini>(true) : nullptr;
  if (!mini) {
    items.push_back(nullptr);  // counted, so the grid does not try again every frame
    return;
  }
  if (index < static_cast<int>(resultData.size()) && resultData[index]) mini->Init(*resultData[index]);
  items.push_back(mini);
}

void GachaItemResultUI::ClearGrid() {
  for (GachaRewardItemMini* cell : items)
    if (cell) world().Destroy(&cell->entity());
  items.clear();
}

void GachaItemResultUI::CloseToShop() {
  ClearGrid();
  Close();
  if (UIManagerHome* home = UIManagerHome::Instance()) home->Open(PopupType::SHOP, false);
}

}  // namespace swarmbreak
