#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
  // What did not parse, as it was stored (of a JSON entry, only the members
  // or items that did not read), to be copied aside by the save that first
  // replaces it.
  std::vector<std::pair<std::string, engine::StoredValue>> unreadable_;
  // Purse members naming currencies this build does not know, saved back as read.
  nlohmann::json unknownCurrencies_ = nlohmann::json::object();
};

}  // namespace swarmbreak
