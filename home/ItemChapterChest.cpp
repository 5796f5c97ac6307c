/*
 * Draws one chapter chest and claims its reward on a click. Init stores the chest and the
 * callback, fills the texts and the reward, and leaves the rest to ShowState, which works out
 * reached and claimed afresh from ChapterChestClaims. Claim asks ChapterChestClaims to grant the
 * chest, redraws, and then tells the owner through OnNextChapter.
 */
#include "home/ItemChapterChest.h"

#include "common/Extensions.h"
#include "engine/core/Entity.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/ClickSound.h"
#include "progression/ChapterChestClaims.h"
#include "progression/GameData.h"

namespace swarmbreak {

void ItemChapterChest::Fields(engine::FieldList<ItemChapterChest>& f) {
  f.Field("tmpTitle", &ItemChapterChest::tmpTitle).Field("tmpDescriptions", &ItemChapterChest::tmpDescriptions);
  f.Field("tmpRewardCount", &ItemChapterChest::tmpRewardCount).Field("imgRewardIcon", &ItemChapterChest::imgRewardIcon);
  f.Field("bgIcon", &ItemChapterChest::bgIcon).Field("btnClaim", &ItemChapterChest::btnClaim);
  f.Field("goComplete", &ItemChapterChest::goComplete).Field("goLocked", &ItemChapterChest::goLocked);
  f.Field("goGlow", &ItemChapterChest::goGlow).Field("tfLid", &ItemChapterChest::tfLid);
}

void ItemChapterChest::Awake() {
  if (btnClaim) btnClaim->AddListener([this] { Claim(); });
}

void ItemChapterChest::Init(int chapterLevel, const ChapterChest& chest, std::function<void()> onNextChapter) {
  chapterChest = chest;
  OnNextChapter = std::move(onNextChapter);
  // Init may hand this cell a different chest; a flag left from the previous one would make the
  // new chest look claimed.
  isClickClaim = false;
  if (tmpTitle) tmpTitle->SetText("Chapter " + std::to_string(chapterLevel));
  if (tmpDescriptions) tmpDescriptions->SetText(engine::Localization::Text(chest.description));
  GameData* data = GameData::Instance();
  const CurrencyData* currency =
      data && data->staticData ? data->staticData->GetCurrencyData(chest.currencyReward.currency) : nullptr;
  if (imgRewardIcon) imgRewardIcon->entity().SetActive(currency != nullptr);
  if (tmpRewardCount) tmpRewardCount->entity().SetActive(currency != nullptr);
  if (currency) {
    if (imgRewardIcon) imgRewardIcon->sprite = currency->icon;
    if (tmpRewardCount) tmpRewardCount->SetText("x" + Extensions::ToShortString(chest.currencyReward.number));
    // A found currency proves that data and its staticData are set, so neither is tested again.
    if (const RarityData* rarity = data->staticData->GetRarity(currency->rarity); rarity && bgIcon)
      bgIcon->sprite = rarity->border;
  }
  ShowState();
}

void ItemChapterChest::ShowState() {
  auto claims = ChapterChestClaims::OfGame();
  const bool reached = claims && claims->IsTimeReached(chapterChest);
  const bool claimed = isClickClaim || (claims && claims->IsClaimed(chapterChest));
  if (goComplete) goComplete->SetActive(reached && claimed);
  if (goLocked) goLocked->SetActive(!reached);
  if (goGlow) goGlow->SetActive(reached && !claimed);
  if (tfLid) {
    // The first call records the lid's authored height and later calls measure from it. A lid at
    // 12 opens to 42 however often this runs; adding to the current height would lift it another
    // 30 each time.
    if (!lidShut_) lidShut_ = tfLid->anchoredPosition.y;
    tfLid->anchoredPosition.y = *lidShut_ + (claimed ? kOpenLidRise : 0);
    tfLid->entity().transform().SetLocalRotation(claimed ? kOpenLidAngle : 0);
  }
  if (btnClaim) {
    btnClaim->entity().SetActive(reached && !claimed);
    // Visibility and use are decided apart: a reached, unclaimed chest shows its button, but the
    // button stays disabled unless IsClaimable agrees.
    btnClaim->interactable = claims && claims->IsClaimable(chapterChest);
  }
}

void ItemChapterChest::Claim() {
  PlayClickSound();
  auto claims = ChapterChestClaims::OfGame();
  if (isClickClaim || !claims) return;
  const ChapterChestClaims::Claim result = claims->ClaimChest(chapterChest);
  // A refusal changes nothing, so the player can click again. Any other result counts as claimed.
  if (result == ChapterChestClaims::Claim::Refused) return;
  isClickClaim = true;
  ShowState();
  if (OnNextChapter) OnNextChapter();
}

}  // namespace swarmbreak
