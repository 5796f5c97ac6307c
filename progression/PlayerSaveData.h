#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/EventID.h"
#include "common/EventParam.h"
#include "common/ItemEnums.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/FieldCodec.h"  // the reward record reads its fields inline
#include "progression/CurrencyRewardItem.h"
#include "progression/UserEquipment.h"

namespace engine {
class Component;
class WallClock;
}  // namespace engine

namespace swarmbreak {

class GameConfigData;
class ItemsStaticData;

// The player's persistent profile: currencies, equipment worn and owned,
// account level, chapter progress, patrol and stamina timers. Read from the
// key-value store once when made; written back whole, in one commit, at every
// save. Nothing is written until the first save.
class PlayerSaveData {
 public:
  using EquipmentList = std::vector<std::shared_ptr<UserEquipment>>;

  // `items` answers the random equipment draws; `sender` is named as the
  // poster of the profile's events (either may be null).
  PlayerSaveData(engine::KeyValueStore& store, const engine::WallClock& clock, const GameConfigData& config,
                 const ItemsStaticData* items, engine::Component* sender);

  void LoadSavedData();
  // Writes every entry of the profile and commits the store once, so a save
  // reaches the disk whole or not at all.
  void SavePlayerData();

  // The amount held; a currency never held before is added with 0.
  int64_t GetNumber(Currency currency);
  // Adds (or, negative, takes away) an amount. A change that would leave less
  // than nothing is dropped without a word. RANDOM_DESIGN and RANDOM_EQUIPMENT
  // grant that many random design pieces or Common equipment items instead.
  void AddCurrency(Currency currency, int64_t value);
  Currency RandomDesign() const;

  void CollectAccountExp(int amount);
  int GetExpAccountLevelup(int curLevel) const;

  // Stamina comes back one point every TimeMineStaminaMinutes of real time
  // while below MaxStamina; the due time survives restarts.
  void StartMineStamina();
  void CalculateMineStamina();
  // Seconds until the next stamina point, 0 when none is coming. Never more
  // than one refill period: a due time further off is one a clock set back
  // or a damaged profile wrote, and the next refill moves it to one period.
  int64_t SecondsToNextStamina() const;
  bool IsMineStamina() const { return TimeFinishMineStamina != -1; }
  void EndMineStamina() { TimeFinishMineStamina = -1; }

  void FinishChapter(int chapter);
  int GetBestTimeSurviveByChapter(int chapter) const;
  void SetBestTimeSurvive(int chapter, int time);
  void CreateArraySurviveTime();

  // A new item of that equipment record appended to the bag; null (logged)
  // when the id names no equipment.
  std::shared_ptr<UserEquipment> AddEquipmentToBag(const std::string& equipmentId, Rarity rarity, int level);
  // Appends an owned item (a copy of it when `isNewItem`) to the bag. Only
  // equipment is kept there: materials and tickets live in the purse. Null
  // (logged) when no record has the item's id.
  std::shared_ptr<UserItem> AddItemToBag(std::shared_ptr<UserItem> userItem, bool isNewItem);
  // The item taken out of the bag, or null when it was not in it.
  std::shared_ptr<UserEquipment> RemoveEquipmentInBag(const std::shared_ptr<UserEquipment>& item);

  // Items are told apart by identity, never by id.
  bool IsEquipped(const UserEquipment& item) const;
  // Wears the item; one already worn in its slot goes to the end of the bag.
  void Equip(const std::shared_ptr<UserEquipment>& equipmentToEquip);
  // Moves that worn item, or the one worn in the slot, to the bag; null and
  // nothing changed when there is none.
  std::shared_ptr<UserEquipment> UnEquip(const UserEquipment& item);
  std::shared_ptr<UserEquipment> UnEquip(ItemType slot);
  bool CheckSlotEmpty(ItemType slot) const { return GetEquipInSlot(slot) == nullptr; }
  std::shared_ptr<UserEquipment> GetEquipInSlot(ItemType slot) const;
  // The slot of the item's record; NONE when the catalogue does not have it.
  ItemType SlotOf(const UserItem& item) const;
  // Called after every change of what is worn, to recompute the hero's stats.
  void OnEquipmentChange(std::function<void()> recalculate) { equipmentChanged_ = std::move(recalculate); }

  // Items that cannot be used as they are stored: reported, and copied aside
  // whole under an aside key of `key` by the next save, so none is lost.
  void SetAside(std::string_view key, const nlohmann::json& items, std::string_view reason);
  // True, once, when the store held no profile at all: the player starts now.
  bool TakeNewPlayer() { return std::exchange(isNewPlayer_, false); }

  // Patrol: idle time earns rewards from the first claim on, up to the idle
  // cap; the first claim pays a fixed block. Time is the real-world clock.
  int PatrolStartLevel() const;
  bool IsActivePatrol() const;
  // Never claimed, or more than ten minutes since the last claim. A clock set
  // back before the last claim allows nothing until it passes it again.
  bool AllowCollectPatrol() const;
  // The rewards waiting have stopped growing: the first claim's block, or
  // the idle cap reached since the last claim.
  bool IsPatrolFull() const;
  bool CanPatrol();
  // The idle minutes a claim pays now: never negative, never past the cap.
  int GetCurrentTimeReward(bool isQuick) const;
  void ResetPatrolTimming();

  // The worn items followed by the bag, rebuilt on every read.
  const EquipmentList& ListEquipments();

  int AccountLevel;
  int AccountExp = 0;
  int QuickPatrolCount = 3;
  int BestChapterLevel;
  int64_t LastTimePatrolCollect = -1;  // Unix milliseconds (UTC); -1 = never collected
  int64_t TimeFinishMineStamina = -1;  // Unix seconds (UTC) of the next stamina point; -1 = not regenerating
  int CollectChapterChestProgress = 0;
  std::vector<int> ChapterSurviveTime;  // best whole seconds, chapter c at index c - 1
  EquipmentList ListEquipped;
  EquipmentList ListAcquired;
  std::map<Currency, int64_t> DictCurrency;

 private:
  void AddPlainCurrency(Currency currency, int64_t value);
  void AfterStaminaChange();
  void GrantRandomEquipment(int64_t count);
  void GrantRandomDesign(int64_t count);
  void BuildNewPlayerPurse();
  void Post(EventID id, EventParam param = {});

  void LoadEquipmentList(std::string_view key, EquipmentList& list);
  void LoadSurviveTimes();
  void LoadCurrencies();
  void LoadPatrolStart();
  // A stored number outside [lowest, highest] is brought inside and reported.
  void LoadInt(std::string_view key, int& field, int fallback, int lowest, int highest);
  void LoadDecimal(std::string_view key, int64_t& field);
  // The JSON text of a text entry; empty when the key is absent, is an empty
  // text, or does not hold a text (then it is reported and kept aside).
  std::string ReadJsonText(std::string_view key);
  void ReportUnreadable(std::string_view key, const engine::StoredValue& stored, std::string_view reason);
  // A value that read but made no sense and was brought into its range.
  void ReportMended(std::string_view key, std::string_view what);
  void WriteKeptAside();

  engine::KeyValueStore& store_;
  const engine::WallClock& clock_;
  const GameConfigData& config_;
  const ItemsStaticData* items_;
  engine::Component* sender_;
  EquipmentList equipments_;  // scratch of ListEquipments
  std::function<void()> equipmentChanged_;
  bool isNewPlayer_ = false;
  // What did not parse, as it was stored (of a JSON entry, only the members
  // or items that did not read), to be copied aside by the save that first
  // replaces it.
  std::vector<std::pair<std::string, engine::StoredValue>> unreadable_;
  // Purse members naming currencies this build does not know, saved back as read.
  nlohmann::json unknownCurrencies_ = nlohmann::json::object();
};

}  // namespace swarmbreak
