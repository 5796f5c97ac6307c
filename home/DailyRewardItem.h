#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

struct OfferItem;

// One offer of the daily screen: its name, its picture and its price, and the
// button that buys it.
class DailyRewardItem : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "DailyRewardItem";

  static void Fields(engine::FieldList<DailyRewardItem>& f);

  void Awake() override;
  // Fills the row with offer `index` of the day.
  void SetupOffer(const OfferItem& offer, int index);
  // "1000 GOLD": the price and the name of its currency.
  static std::string PriceText(const OfferItem& offer);

  engine::Label* txtItemName = nullptr;
  engine::Label* txtPrice = nullptr;
  engine::Image* imgRarity = nullptr;
  engine::Button* btnBuy = nullptr;
  int rewardIndex = 0;
  // The screen's purchase, told the row's offer; the screen owns what follows
  // a sale, since a sale rebuilds the rows.
  std::function<void(int)> purchase;
};

}  // namespace swarmbreak
