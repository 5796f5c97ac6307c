#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "progression/MergeData.h"
#include "progression/UserEquipment.h"

namespace swarmbreak {

class EquipmentSystem;
class PlayerSaveData;
class RaritiesStaticData;

// Merging equal items into one of the next rarity tier, by hand or all at
// once. Every merge is one change of the profile, saved in one commit; a
// merge that cannot happen changes nothing. Consumed items give back what
// their enchant levels cost; an item that goes up a tier keeps its enchant
// level and, when worn, stays worn.
class EquipmentMerge {
 public:
  using EquipmentList = std::vector<std::shared_ptr<UserEquipment>>;

  // What an auto merge made: the new items (in the bag) and how many worn
  // items went up a tier where they are.
  struct AutoMergeResult {
    EquipmentList created;
    int upgradedWorn = 0;
  };

  // `equipment` recomputes the hero's stats when a worn item changes tier.
  EquipmentMerge(PlayerSaveData& save, EquipmentSystem& equipment, const RaritiesStaticData& rarities);
  // The merges of the running game's profile; none before the game data exists.
  static std::optional<EquipmentMerge> OfGame();

  // The machine for this main item, or none when its tier is the last one
  // (or the tier above it has no record).
  std::optional<MergeData> SetupFor(const UserEquipment& main) const;
  // Whether the item may join a machine set up for another main item. A
  // worn item is never consumed, so it never joins.
  bool CanJoin(const MergeData& setup, const UserEquipment& item) const;

  // Merges the main item (worn or in the bag) with exactly its tier's
  // `subCount` further items from the bag: the further items are consumed
  // and refunded, the main item goes up one tier. Returns the main item, or
  // null with nothing changed when the items do not make a merge.
  std::shared_ptr<UserEquipment> MergeByHand(const std::shared_ptr<UserEquipment>& main, const EquipmentList& subs);

  // Every group of three copies (one equipment, one rarity, Rare or lower,
  // worn items counted) becomes one copy of the next tier. In a group with
  // a worn item, that item goes up a tier where it is; every other copy
  // taking part is consumed and refunded, and the remaining merges of the
  // group make new items at enchant level 1. Copies past the last whole
  // three are left alone. Nothing to merge changes nothing and saves nothing.
  AutoMergeResult AutoMerge();

 private:
  bool HasTierAbove(Rarity rarity) const;
  void Dissolve(const std::shared_ptr<UserEquipment>& item);
  void Commit(bool wornChanged);

  PlayerSaveData& save_;
  EquipmentSystem& equipment_;
  const RaritiesStaticData& rarities_;
};

}  // namespace swarmbreak
