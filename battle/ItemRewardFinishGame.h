#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

// One reward row of the result screen: the currency's icon in the border of
// its rarity and the amount, as "x" and the short number.
class ItemRewardFinishGame : public engine::Component {
 public:
  static void Fields(engine::FieldList<ItemRewardFinishGame>& f);

  void Init(const std::string& rarity, const std::string& icon, int64_t count);
  // Shows the amount `coefficient` times over; the amount itself stays.
  void Multiply(int coefficient);

  int64_t count() const { return _count; }

  engine::Image* imgRarity = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Label* tmpCount = nullptr;

 private:
  void ShowCount(int64_t count);

  int64_t _count = 0;
};

}  // namespace swarmbreak
