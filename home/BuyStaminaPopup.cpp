/*
 * Sells stamina for gems or for a watched video. The gem path asks through the alert panel and
 * pays in BuyWithGems; the video path only starts the ad, and the stamina comes later through the
 * service's collectRewards. Both paths save the player data after a change and then leave through
 * the manager.
 */
#include "home/BuyStaminaPopup.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ClickSound.h"
#include "progression/GameData.h"
#include "shell/AlertPanel.h"
#include "shell/IManagerUI.h"
#include "store/RewardedAdService.h"

namespace swarmbreak {
namespace {

PlayerData* Player() {
  GameData* data = GameData::Instance();
  return data ? data->playerData.get() : nullptr;
}

}  // namespace

void BuyStaminaPopup::Fields(engine::FieldList<BuyStaminaPopup>& f) {
  f.Include<PopupUI>();
  f.Field("btnBuy", &BuyStaminaPopup::btnBuy).Field("btnVideo", &BuyStaminaPopup::btnVideo);
  f.Field("btnClose", &BuyStaminaPopup::btnClose);
  f.Field("tmpEnergy", &BuyStaminaPopup::tmpEnergy).Field("tmpGem", &BuyStaminaPopup::tmpGem);
  f.Field("rewardedAds", &BuyStaminaPopup::rewardedAds).Field("idRewards", &BuyStaminaPopup::idRewards);
  f.Field("energy", &BuyStaminaPopup::energy).Field("gemBuy", &BuyStaminaPopup::gemBuy);
}

void BuyStaminaPopup::Awake() {
  if (btnBuy) btnBuy->AddListener([this] { OnClickBuy(); });
  if (btnVideo) btnVideo->AddListener([this] { OnClickVideo(); });
  if (btnClose)
    btnClose->AddListener([this] {
      PlayClickSound();
      Leave();
    });
  // A service already set through the fields is kept; the world is searched only without one.
  if (!rewardedAds) rewardedAds = world().FindObjectOfType<RewardedAdService>(true);
  if (!rewardedAds) return;
  // Kept so that OnDestroy can tell whether the service still exists without touching its pointer.
  adsEntity_ = rewardedAds->entity().ref();
  rewardedAds->collectRewards.Add(this, [this](int id) { OnRewardCollected(id); });
}

// The service may already have gone with the scene.
void BuyStaminaPopup::OnDestroy() {
  if (rewardedAds && world().Resolve(adsEntity_)) rewardedAds->collectRewards.Remove(this);
  rewardedAds = nullptr;
}

void BuyStaminaPopup::Open() {
  PopupUI::Open();
  if (tmpEnergy) tmpEnergy->SetText("x " + std::to_string(energy));
  if (tmpGem) tmpGem->SetText("x " + std::to_string(gemBuy));
}

void BuyStaminaPopup::OnClickBuy() {
  PlayClickSound();
  AlertPanel* alert = AlertPanel::Instance();
  if (!alert) return;
  std::string question = GameTexts::Get(STR_CONFIRM);
  alert->ShowNotice(std::move(question), [this] { BuyWithGems(); }, AlertPanel::Action{});
}

void BuyStaminaPopup::BuyWithGems() {
  PlayerData* player = Player();
  // The gems are checked here, after the question is answered, not when it is asked. With 120 gems
  // and the default prices, the player ends with 20 gems and 15 more stamina.
  if (player && player->CheckEnoughCurrency(Currency::GEM, gemBuy)) {
    player->AddCurrency(Currency::GEM, -gemBuy);
    player->AddCurrency(Currency::STAMINA, energy);
    // Saved once after both changes, so the payment and the stamina are stored together.
    player->saveData.SavePlayerData();
  } else if (AlertPanel* alert = AlertPanel::Instance()) {
    alert->ShowNotice(GameTexts::Get(STR_NOT_ENOUGH_GEM), nullptr);
  }
  Leave();
}

void BuyStaminaPopup::OnClickVideo() {
  PlayClickSound();
  if (rewardedAds) rewardedAds->ShowRewardedAd(idRewards);
}

void BuyStaminaPopup::OnRewardCollected(int id) {
  // The service reports rewards by id, and those of other offers must not give stamina or close
  // this popup.
  if (id != idRewards) return;
  if (PlayerData* player = Player()) {
    player->AddCurrency(Currency::STAMINA, kVideoStamina);
    player->saveData.SavePlayerData();
  }
  Leave();
}

void BuyStaminaPopup::Leave() {
  if (manager) manager->Back();
}

}  // namespace swarmbreak
