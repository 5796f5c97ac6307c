#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/ItemEnums.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "progression/EquipmentRewardItem.h"

namespace engine {
class Button;
class Entity;
class Label;
class ScrollList;
}  // namespace engine

namespace swarmbreak {

struct GachaEquipmentSystemData;

// What a gacha box can give: the odds of each rarity (and of a super item),
// then one row per item, super items first, at the rarity the box shows them.
class GachaInfoPopup : public engine::Component {
 public:
  // "Super item: {0} of {1}+ draws"
  static constexpr std::string_view STR_SUPER_CHANCE = "Shop/SuperChance";

  static void Fields(engine::FieldList<GachaInfoPopup>& f);

  void Awake() override;

  void Open(GachaType gachaType);
  // "Common 70%  Uncommon 25%  Rare 5%", then the super roll's chance, if any.
  static std::string OddsText(const GachaEquipmentSystemData& pool);

  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpOdds = nullptr;
  engine::ScrollList* scrollList = nullptr;
  engine::Button* btnClose = nullptr;
  std::vector<EquipmentRewardItem> rows;

 private:
  void BindCell(engine::Entity& cell, int index) const;
};

}  // namespace swarmbreak
