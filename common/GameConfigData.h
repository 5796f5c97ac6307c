#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/Singleton.h"
#include "common/SkillEnums.h"

namespace swarmbreak {

// The battle's and the profile's tuning values. Made with the first scene and
// kept across scene loads. A freshly made one holds the defaults below; the
// authored record (RecordPath under the content root) is applied with
// GameConfigReader at start-up. Read-only while the game runs.
class GameConfigData : public Singleton<GameConfigData> {
 public:
  static constexpr std::string_view TypeName = "GameConfigData";
  static constexpr std::string_view RecordKind = "GameConfigData";
  static constexpr std::string_view RecordPath = "GameData/Config/GameConfigData.json";

  void Awake() override;

  // The hero's base stats before equipment.
  int StartAttack = 3;
  int StartHp = 100;
  float StartMoveSpeed = 2;  // units per second
  int StartCriticalRate = 0;  // percent
  float StartCriticalDamage = 1.5f;
  // Learned at the start of a run when the equipment grants no skill.
  SkillName DefaultSkill = SkillName::PISTOL;

  // Hero levels: the cap, the experience cost of each level (index = level − 1)
  // and the experience one gem unit is worth.
  int MaxLevel = 99;
  std::vector<int> ExpLevel = DefaultExpLevel();
  int MultiplyExp = 10;

  // Gold of the pick-ups "Gold", "Gold2" and "Gold3".
  int PackageGold = 1000;
  int PackageGold2 = 3000;
  int PackageGold3 = 9000;
  // A bomb hurts bosses by the hero's base attack times this.
  int BombMultiDamage = 50;

  // Profile: chapters, stamina, a new account.
  int MaxChapter = 3;
  int MaxStamina = 30;
  int TimeMineStaminaMinutes = 10;
  int StartAccountLevel = 1;
  int64_t StartAccountGold = 1000000;
  int64_t StartAccountGem = 10000;
  int StartChapterLevel = 1;
  // Unit price of a design material in the shop's offers.
  int64_t PriceDesign = 1000;

  // Patrol (idle rewards), times in minutes.
  int PatrolStartLevel = 2;
  int PatrolFirstRewardTimeMinutes = 480;
  int PatrolQuickPatrolTimeMinutes = 600;
  int PatrolMaxAfkTimeMinutes = 1000;

 private:
  static std::vector<int> DefaultExpLevel();
};

}  // namespace swarmbreak
