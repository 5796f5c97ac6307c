#pragma once
#include <string_view>

#include "engine/core/Entity.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace swarmbreak {

class RewardedAdService;

// More stamina: 15 points for 100 gems (after a question), or 5 for watching
// a rewarded video. Opened over the screen below it.
class BuyStaminaPopup : public PopupUI {
 public:
  static constexpr std::string_view STR_CONFIRM = "Home/ConfirmBuyStamina";
  static constexpr std::string_view STR_NOT_ENOUGH_GEM = "Home/NotEnoughGem";
  static constexpr int kVideoStamina = 5;

  static void Fields(engine::FieldList<BuyStaminaPopup>& f);

  void Awake() override;
  void OnDestroy() override;
  void Open() override;

  // Takes the gems and gives the stamina when the player holds the gems;
  // otherwise tells them. The popup closes either way.
  void BuyWithGems();

  engine::Button* btnBuy = nullptr;
  engine::Button* btnVideo = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Label* tmpEnergy = nullptr;
  engine::Label* tmpGem = nullptr;
  RewardedAdService* rewardedAds = nullptr;
  // Not one of the battle's and the shop's video rewards.
  int idRewards = 7;
  int energy = 15;
  int gemBuy = 100;

 private:
  void OnClickBuy();
  void OnClickVideo();
  void OnRewardCollected(int id);
  void Leave();

  engine::EntityRef adsEntity_{};
};

}  // namespace swarmbreak
