#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/GameConfigData.h"
#include "common/GameModeEnums.h"
#include "common/ItemEnums.h"
#include "progression/CurrencyRewardItem.h"
#include "progression/UserEquipment.h"
#include "progression/UserItem.h"

namespace swarmbreak {

class MainCharacter;
class BirdCage;

// The values a run hands across scenes and between the battle's parts: the
// chosen chapter and mode, run counters, the hero, survival flags and the
// reward hand-overs of the home screens. Plain process-wide values; they change
// only where the game says so (campaign start, battle start, the run manager).
struct GameDynamicData {
  // One entry of the group reward popup (patrol rewards): sprite names and a label.
  struct RewardPopupEntry {
    std::string frame;
    std::string icon;
    std::string text;
  };

  // Revive and run flags.
  static inline bool IsAvailableRevive = true;
  static inline bool PlayerPlayGame = false;  // a run manager is enabled: autosave and tick stay idle
  static inline bool IsSurviveSuccess = false;

  // Objects of the battle scene; cleared when the run manager goes with the scene.
  static inline MainCharacter* mainCharacter = nullptr;
  static inline class BirdCage* BirdCage = nullptr;

  // Damage and heal numbers already shown, so each text is made once.
  static inline int curUnitInflictDamage = 0;
  static inline std::map<int, std::string> dictStringDamage;
  static inline int healAmount = 0;

  // Selection handed from the bag and gear lists to their popups.
  static inline std::shared_ptr<UserEquipment> SelectedEquipment;
  static inline bool SelectedGearCanEquip = false;
  static inline std::shared_ptr<UserItem> SelectedItem;

  // Handed by the wave spawner to the next monster it spawns.
  static inline int hpMonster = 1;
  static inline float mSpeedMonster = 1;

  // Run counters.
  static inline int GoldReceived = 0;  // after bonuses
  static inline int KillCount = 0;

  // Skills every run of this process starts with, learnt to their top level
  // (test builds' command line).
  static inline std::vector<SkillName> ForcedSkills;

  // Reward hand-over of the gacha, bag and reward screens.
  static inline std::vector<std::shared_ptr<UserEquipment>> cachedUserEquipmentCollected;
  static inline GachaType curGachaType = GachaType::COMMON;
  static inline std::vector<CurrencyRewardItem> rdDesignItems;
  static inline std::vector<std::shared_ptr<UserEquipment>> rdEquipments;
  static inline std::vector<RewardPopupEntry> groupRewardPopupEquipData;

  // The run: its mode, its chapter (1-based) and the latest result of each
  // chapter in this process (true survived, false lost).
  static inline GameMode CurGameMode = GameMode::CAMPAIGN;
  static inline int SelectChapterLevel = GameConfigData().StartChapterLevel;
  static inline std::map<int, bool> MissionResults;
};

}  // namespace swarmbreak
