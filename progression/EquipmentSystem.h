#pragma once
#include <memory>
#include <string_view>

#include <vector>

#include "common/SkillEnums.h"
#include "progression/PlayerStat.h"
#include "progression/ResourceEnchant.h"

namespace engine {
class Component;
}

namespace swarmbreak {

class ItemsStaticData;
class PlayerSaveData;
class PlayerTempData;
class RaritiesStaticData;
class UserEquipment;
struct StartingEquipmentData;

// Turns what the hero wears into its equipment and bonus stats and its
// starting skills, and raises or takes back enchant levels. Every change it
// makes is saved at once.
class EquipmentSystem {
 public:
  // `sender` is named as the poster of the enchant notice (may be null).
  EquipmentSystem(PlayerSaveData& saveData, PlayerTempData& tempData, const ItemsStaticData& items,
                  const RaritiesStaticData& rarities, engine::Component* sender);

  // Rebuilds equipStat, buffStat, equipSkills and equipBonusSkills of the run
  // record from the worn items.
  void CalculateEquipmentStats();
  // The hero's total stats were the item worn in its slot instead of what is
  // worn there now; nothing changes.
  PlayerStat PreviewEquip(const UserEquipment& item) const;
  // One level, or with `isAuto` as many as gold and design pieces pay for, up
  // to the tier's highest; then recomputes, posts ENCHANT_LEVEL_EQUIPMENT and
  // saves.
  void EnchantEquipment(UserEquipment& userEquipment, bool isAuto);
  // Back to level 1, refunding everything the levels cost; recomputes, posts
  // ENCHANT_LEVEL_EQUIPMENT and saves. Returns the refund.
  ResourceEnchant RecycleEquipment(UserEquipment& userEquipment);
  // Whether the next level can be paid for and is below the tier's highest.
  bool CanEnchant(const UserEquipment& userEquipment) const;

  // Items the profile cannot use as stored are mended or set aside, each
  // reported: one naming no equipment record is taken out of its list and
  // kept aside whole; an enchant level above its tier's highest comes down to
  // it (the stored item is kept aside too); a second item worn in a slot goes
  // to the bag.
  void SetAsideInvalidItems();
  // A player starting now wears and holds the new player's set.
  void GiveStartingSet(const StartingEquipmentData& set);

 private:
  struct WornStats {
    PlayerStat equip;
    PlayerStat buff;
    std::vector<SkillName> skills;
    std::vector<SkillName> bonusSkills;
  };
  WornStats Calculate(const std::vector<std::shared_ptr<UserEquipment>>& worn) const;
  void SetAsideUnknown(std::string_view key, bool worn);
  void LowerOverLevelled(std::string_view key, bool worn);
  void MoveSecondsToBag();
  int MaxLevel(const UserEquipment& item) const;

  PlayerSaveData& saveData_;
  PlayerTempData& tempData_;
  const ItemsStaticData& items_;
  const RaritiesStaticData& rarities_;
  engine::Component* sender_;
};

}  // namespace swarmbreak
