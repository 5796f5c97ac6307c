/*
 * Derives the hero's equipment stats, grade bonuses and skills from the worn items, and writes
 * them to the run record. Calculate does the arithmetic without storing anything, so
 * CalculateEquipmentStats can store its result while PreviewEquip uses it for a trial outfit.
 * Enchanting and recycling change the level and the currencies first, then recompute, post the
 * event and save. The set-aside methods fit a stored profile to the item and rarity records. The
 * object keeps references, so the data passed to the constructor must outlive it.
 */
#include "progression/EquipmentSystem.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "common/EventDispatcher.h"
#include "engine/core/Log.h"
#include "progression/EquipmentData.h"
#include "progression/GameExtends.h"
#include "progression/ItemHelper.h"
#include "progression/ItemsStaticData.h"
#include "progression/PlayerSaveData.h"
#include "progression/PlayerTempData.h"
#include "progression/PrefsKey.h"
#include "progression/RaritiesStaticData.h"
#include "progression/StartingEquipmentData.h"

namespace swarmbreak {
namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float Rounded(float value) { return std::nearbyint(value); }
int RoundedInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// What one unlocked grade adds to the bonus stats. The percentages work on
// the stats with every worn item already counted; the critical grades add
// their value to the stat rather than scaling it.
void ApplyGrade(const GradeSkillData& grade, const PlayerStat& base, const PlayerStat& equip, PlayerStat& buff,
                std::vector<SkillName>& bonusSkills) {
  const float v = grade.value / 100.0f;
  switch (grade.gradeSkill) {
    // With a grade value of 10, base hp 100 and equipment hp 250, this adds 35. The sum leaves out
    // buff itself, so two such grades add 70 and do not compound.
    case GradeSkill::INCREASE_HP: buff.hp += RoundedInt(v * static_cast<float>(equip.hp + base.hp)); break;
    case GradeSkill::INCREASE_ATK: buff.atk += RoundedInt(v * static_cast<float>(equip.atk + base.atk)); break;
    case GradeSkill::INCREASE_DEFENSE: buff.def += RoundedInt(v * static_cast<float>(equip.def + base.def)); break;
    case GradeSkill::INCREASE_MOVE_SPEED: buff.moveSpeed += Rounded(v * (equip.moveSpeed + base.moveSpeed)); break;
    case GradeSkill::INCREASE_CRIT_RATE:
      buff.critRate += RoundedInt(v + static_cast<float>(equip.critRate + base.critRate));
      break;
    case GradeSkill::INCREASE_CRIT_DAMAGE: buff.critDamage += Rounded(v + equip.critDamage + base.critDamage); break;
    case GradeSkill::LEARN_ONE_SKILL:
      if (grade.bonusSkill != SkillName::NONE) bonusSkills.push_back(grade.bonusSkill);
      break;
    default: break;
  }
}
}  // namespace

EquipmentSystem::EquipmentSystem(PlayerSaveData& saveData, PlayerTempData& tempData, const ItemsStaticData& items,
                                 const RaritiesStaticData& rarities, engine::Component* sender)
    : saveData_(saveData), tempData_(tempData), items_(items), rarities_(rarities), sender_(sender) {}

EquipmentSystem::WornStats EquipmentSystem::Calculate(const std::vector<std::shared_ptr<UserEquipment>>& worn) const {
  WornStats stats;
  // Grades are gathered first and applied after the loop, because their percentages need the
  // totals of the whole outfit; applied at once, the result would depend on the order of the worn
  // items. The pointers refer into the item records, not to copies.
  std::vector<const GradeSkillData*> grades;
  for (const auto& item : worn) {
    const auto* record = dynamic_cast<const EquipmentData*>(items_.GetData(item->itemId));
    const RarityData* rarity = rarities_.GetData(item->rarity);
    // An item without an equipment record or a rarity record adds no stats, grades or skills.
    if (!record || !rarity) continue;
    stats.equip.atk += ItemHelper::CalculateStat(record->atkBase, rarity->rarityK, item->enchantLevel);
    stats.equip.hp += ItemHelper::CalculateStat(record->hpBase, rarity->rarityK, item->enchantLevel);
    for (const GradeSkillData& grade : record->gradeSkills)
      if (grade.rarity <= item->rarity) grades.push_back(&grade);
    // The passive skill needs no particular rarity, unlike the grades, which count only when their
    // rarity is at or below the item's.
    if (record->passiveSkill != SkillName::NONE) stats.skills.push_back(record->passiveSkill);
  }
  for (const GradeSkillData* grade : grades)
    ApplyGrade(*grade, tempData_.baseStat, stats.equip, stats.buff, stats.bonusSkills);
  return stats;
}

void EquipmentSystem::CalculateEquipmentStats() {
  // All four results are replaced rather than added to, so calling this repeatedly does not pile
  // up bonuses.
  WornStats stats = Calculate(saveData_.ListEquipped);
  tempData_.equipStat = stats.equip;
  tempData_.buffStat = stats.buff;
  tempData_.equipSkills = std::move(stats.skills);
  tempData_.equipBonusSkills = std::move(stats.bonusSkills);
}

PlayerStat EquipmentSystem::PreviewEquip(const UserEquipment& item) const {
  const ItemType slot = saveData_.SlotOf(item);
  // The trial outfit is the worn items of the other slots plus the item itself. Calculate takes
  // shared pointers, so the item's owning pointer is looked up by address in both lists.
  std::vector<std::shared_ptr<UserEquipment>> worn;
  std::shared_ptr<UserEquipment> self;
  for (const auto& other : saveData_.ListEquipped) {
    if (other.get() == &item) self = other;
    else if (saveData_.SlotOf(*other) != slot) worn.push_back(other);
  }
  for (const auto& owned : saveData_.ListAcquired)
    if (owned.get() == &item) self = owned;
  // Added once, after both searches, so an item that is already worn is not counted twice.
  if (self) worn.push_back(self);
  const WornStats stats = Calculate(worn);
  return PlayerStat::Total(tempData_.baseStat, stats.equip, stats.buff, tempData_.talentStat);
}

int EquipmentSystem::MaxLevel(const UserEquipment& item) const {
  const RarityData* rarity = rarities_.GetData(item.rarity);
  // Without a rarity record the limit is 1, so an item at level 1 cannot be enchanted.
  return rarity ? rarity->enchantMaxLevel : 1;
}

bool EquipmentSystem::CanEnchant(const UserEquipment& item) const {
  // Costs are looked up by the level to be reached: going from 4 to 5 needs the gold and design
  // pieces of level 5.
  const int next = item.enchantLevel + 1;
  const Currency design = GameExtends::ToCurrency(saveData_.SlotOf(item));
  return item.enchantLevel < MaxLevel(item) &&
         saveData_.GetNumber(Currency::GOLD) >= ItemHelper::CalculateEnchantRequireGold(next) &&
         design != Currency::NONE && saveData_.GetNumber(design) >= ItemHelper::CalculateEnchantRequireDesign(next);
}

void EquipmentSystem::EnchantEquipment(UserEquipment& userEquipment, bool isAuto) {
  const Currency design = GameExtends::ToCurrency(saveData_.SlotOf(userEquipment));
  // The body runs at least once, so a single enchant makes one attempt. With isAuto the check is
  // repeated before each level, against what the previous one left in the purse, and the loop ends
  // at the first level that is refused.
  do {
    if (!CanEnchant(userEquipment)) {
      engine::Log::Info("End Auto Upgrade Level");
      break;
    }
    const int next = userEquipment.enchantLevel + 1;
    saveData_.AddCurrency(Currency::GOLD, -ItemHelper::CalculateEnchantRequireGold(next));
    saveData_.AddCurrency(design, -ItemHelper::CalculateEnchantRequireDesign(next));
    userEquipment.enchantLevel = next;
  } while (isAuto);
  // Reached also when the first check refuses, so the recompute, the event and the save happen on
  // every call.
  CalculateEquipmentStats();
  EventDispatcher::Instance().PostEvent(EventID::ENCHANT_LEVEL_EQUIPMENT, sender_);
  saveData_.SavePlayerData();
}

ResourceEnchant EquipmentSystem::RecycleEquipment(UserEquipment& userEquipment) {
  // The refund has to be worked out before the level is reset, as it depends on the old level.
  const ResourceEnchant refund = ItemHelper::DownAllLevelEnchant(userEquipment.enchantLevel);
  userEquipment.enchantLevel = 1;
  saveData_.AddCurrency(GameExtends::ToCurrency(saveData_.SlotOf(userEquipment)), refund.countDesign);
  saveData_.AddCurrency(Currency::GOLD, refund.gold);
  CalculateEquipmentStats();
  EventDispatcher::Instance().PostEvent(EventID::ENCHANT_LEVEL_EQUIPMENT, sender_);
  saveData_.SavePlayerData();
  return refund;
}

// ---- A profile that does not fit the catalogue ------------------------------

void EquipmentSystem::SetAsideInvalidItems() {
  // The order matters. Unknown items go first, so that none of them can claim a slot in
  // MoveSecondsToBag. Levels are lowered before seconds move, so an item that was stored as worn
  // is set aside under the worn entry's key.
  SetAsideUnknown(PrefsKey::PLAYER_SLOTS, true);
  SetAsideUnknown(PrefsKey::PLAYER_EQUIPMENT_BAG, false);
  LowerOverLevelled(PrefsKey::PLAYER_SLOTS, true);
  LowerOverLevelled(PrefsKey::PLAYER_EQUIPMENT_BAG, false);
  MoveSecondsToBag();
}

// An item whose record is gone (or is no equipment) cannot be shown, worn or
// counted; it may come back with a later catalogue, so it is kept whole.
void EquipmentSystem::SetAsideUnknown(std::string_view key, bool worn) {
  // key and worn must name the same list: worn picks the list to edit, while key labels what is
  // set aside.
  auto& list = worn ? saveData_.ListEquipped : saveData_.ListAcquired;
  nlohmann::json kept = nlohmann::json::array();
  std::string ids;
  std::erase_if(list, [&](const std::shared_ptr<UserEquipment>& item) {
    // A missing record and a record of another item kind both end as null in this cast, so one
    // test covers both.
    if (dynamic_cast<const EquipmentData*>(items_.Find(item->itemId))) return false;
    kept.push_back(item->ToJson());
    ids += (ids.empty() ? "" : ", ") + item->itemId;
    return true;
  });
  if (kept.empty()) return;
  saveData_.SetAside(key, kept, "no equipment record has the id " + ids);
  ItemHelper::IsInventoryChanged = true;
}

void EquipmentSystem::LowerOverLevelled(std::string_view key, bool worn) {
  auto& list = worn ? saveData_.ListEquipped : saveData_.ListAcquired;
  nlohmann::json kept = nlohmann::json::array();
  std::string what;
  for (const auto& item : list) {
    const int highest = MaxLevel(*item);
    // For example, level 25 in a tier that ends at 20 is kept aside as 25, and the item stays in
    // its list at 20. A rarity without a record brings the item down to 1, the fallback of
    // MaxLevel.
    if (item->enchantLevel <= highest) continue;
    // Must come before the level is lowered, or the copy kept aside would lose the stored level.
    kept.push_back(item->ToJson());
    what += (what.empty() ? "" : "; ") + item->itemId + " at level " + std::to_string(item->enchantLevel) +
            " lowered to its tier's highest, " + std::to_string(highest);
    item->enchantLevel = highest;
  }
  if (!kept.empty()) saveData_.SetAside(key, kept, what);
}

// The first item worn in a slot is the one worn; any other goes to the bag.
void EquipmentSystem::MoveSecondsToBag() {
  std::vector<ItemType> seen;
  nlohmann::json moved = nlohmann::json::array();
  std::string what;
  // List order decides who stays: of two helmets, the earlier remains worn. The predicate appends
  // to ListAcquired while only ListEquipped is being filtered, so the walk is not disturbed.
  std::erase_if(saveData_.ListEquipped, [&](const std::shared_ptr<UserEquipment>& item) {
    const ItemType slot = saveData_.SlotOf(*item);
    if (std::find(seen.begin(), seen.end(), slot) == seen.end()) {
      seen.push_back(slot);
      return false;
    }
    moved.push_back(item->ToJson());
    what += (what.empty() ? "" : ", ") + item->itemId + " (" + std::string(ToString(slot)) + ")";
    saveData_.ListAcquired.push_back(item);
    return true;
  });
  if (moved.empty()) return;
  engine::Log::Warning("Profile entry \"" + std::string(PrefsKey::PLAYER_SLOTS) +
                       "\" mended: a second item worn in one slot goes to the bag: " + what);
  ItemHelper::IsInventoryChanged = true;
}

void EquipmentSystem::GiveStartingSet(const StartingEquipmentData& set) {
  for (const StartingItem& item : set.bag) saveData_.AddEquipmentToBag(item.itemId, item.rarity, item.enchantLevel);
  // Worn items also enter through the bag, and the pointer that comes back is what gets equipped;
  // when none comes back, that item is skipped and the rest go on.
  for (const StartingItem& item : set.worn)
    if (auto added = saveData_.AddEquipmentToBag(item.itemId, item.rarity, item.enchantLevel)) saveData_.Equip(added);
  for (const CurrencyRewardItem& currency : set.currencies) saveData_.AddCurrency(currency.currency, currency.number);
}

}  // namespace swarmbreak
