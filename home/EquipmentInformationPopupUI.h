#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/PopupUI.h"

namespace engine {
class Button;
class Entity;
class Image;
class Label;
}  // namespace engine

namespace swarmbreak {

class UserEquipment;
struct EquipmentData;

// One equipment item up close: its level, tier, stat and grade bonuses, what
// the next enchant costs and gives, and the buttons to wear or take it off,
// enchant it one level or as far as the purse goes, and recycle its levels.
class EquipmentInformationPopupUI : public PopupUI {
 public:
  // "Not Enough Source Require :"
  static constexpr std::string_view STR_NOT_ENOUGH_TERM = "Equip/NotEnough";
  // "Hero attack {0} → {1}, hit points {2} → {3}"
  static constexpr std::string_view STR_PREVIEW_TERM = "Equip/Preview";
  // "Returns {0} gold, {1} designs"
  static constexpr std::string_view STR_REFUND_TERM = "Equip/Refund";

  static void Fields(engine::FieldList<EquipmentInformationPopupUI>& f);

  void Awake() override;
  void Open() override;
  void Init(std::shared_ptr<UserEquipment> equipment, bool equip);

  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickLevelUp(bool isAuto);
  void OnClickRecycle();

  std::shared_ptr<UserEquipment> userEquipment;
  const EquipmentData* equipmentData = nullptr;
  bool canEquip = false;
  bool canEnchant = false;
  std::vector<engine::Entity*> gradeElements;
  std::string sprAtkIcon;
  std::string sprHpIcon;

  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpLevel = nullptr;
  engine::Label* tmpTier = nullptr;
  engine::Label* tmpDes = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Image* imgIconFrame = nullptr;
  engine::Image* imgTierBadge = nullptr;
  engine::Image* imgDesign = nullptr;
  engine::Image* imgStat = nullptr;
  engine::Label* tmpStat = nullptr;
  engine::Label* tmpStatNext = nullptr;
  engine::Label* tmpEquipPreview = nullptr;  // what wearing it makes of the hero
  engine::Entity* goGold = nullptr;
  engine::Label* tmpGold = nullptr;
  engine::Entity* goDesign = nullptr;
  engine::Label* tmpDesign = nullptr;
  engine::Image* imgDesignCost = nullptr;
  engine::Label* tmpRecycle = nullptr;
  engine::Button* btnEquip = nullptr;
  engine::Button* btnUnEquip = nullptr;
  engine::Button* btnLevelUp = nullptr;
  engine::Button* btnLevelUpMax = nullptr;
  engine::Button* btnRecycle = nullptr;
  engine::Button* btnClose = nullptr;

 private:
  void ShowBasics(int maxLevel);
  void ShowGrades();
  void ShowCosts(int maxLevel);
  void ShowStat(bool open);
  void ShowEquipPreview();
  void Back();
};

}  // namespace swarmbreak
