#pragma once
#include <string>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/templates/FieldList.h"
#include "progression/ItemGachaShopData.h"
#include "store/GachaBoxSale.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class GachaInfoPopup;
class RewardedAdService;

// One gacha box of the shop: one box or ten for its prices, the free box of
// the day for a video, and what the box can give. A price the player cannot
// pay greys its button out.
class ItemShopGacha : public engine::Component {
 public:
  static constexpr std::string_view STR_NOT_ENOUGH = "Shop/NotEnough";

  static void Fields(engine::FieldList<ItemShopGacha>& f);

  void OnDestroy() override;

  // `packageId` keeps when the next free box comes.
  void Init(const ItemGachaShopData& record, std::string packageId);
  // Greys out the prices the player cannot pay and shows the free box when it is there.
  void Refresh();

  void BuyOne() { Buy(GachaBoxSale::Option::One); }
  void BuyTen() { Buy(GachaBoxSale::Option::Ten); }

  std::string packageId;
  int idReward = -1;
  engine::Button* btn = nullptr;
  engine::Button* btn2 = nullptr;
  engine::Button* btnRewardVideo = nullptr;
  engine::Button* btninfo = nullptr;
  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpPrice1 = nullptr;
  engine::Label* tmpContent1 = nullptr;
  engine::Label* tmpPrice2 = nullptr;
  engine::Label* tmpContent2 = nullptr;
  engine::Image* iconCurrency1 = nullptr;
  engine::Image* iconCurrency2 = nullptr;
  engine::Image* iconChest = nullptr;
  const ItemGachaShopData* itemData = nullptr;
  GachaInfoPopup* goInforGachaPanel = nullptr;  // the shop's, found when wired

 private:
  void Wire();
  void Buy(GachaBoxSale::Option option);
  void OnRewardCollected(int id);
  void ShowResults();
  void ShowContents();

  RewardedAdService* rewardedAds_ = nullptr;
  engine::EntityRef adsEntity_{};
  bool wired_ = false;
};

}  // namespace swarmbreak
