#pragma once
#include <string_view>

namespace swarmbreak {

// The keys of the saved profile in the key-value store. They are a stored file
// format: renaming one loses every player's value of it.
struct PrefsKey {
  // Integer entries.
  static constexpr std::string_view PLAYER_QUICK_PATROL_COUNT = "quickpatrolcount";
  static constexpr std::string_view PLAYER_BEST_CHAPTER_LEVEL = "playerbestchapterlevel";
  static constexpr std::string_view PLAYER_ACCOUNT_LEVEL = "playeracclevel";
  static constexpr std::string_view PLAYER_ACCOUNT_EXP = "playeraccexp";
  static constexpr std::string_view PLAYER_COLLECT_CHAPTER_CHEST = "playercollectchapterchestprogress";
  // Text entries holding a 64-bit number as signed decimal digits.
  static constexpr std::string_view PLAYER_LAST_TIME_PATROL = "playerlasttimepat";
  static constexpr std::string_view PLAYER_TIME_MINE_STAMINA = "playerminestamina";
  // Text entries holding JSON.
  static constexpr std::string_view PLAYER_SLOTS = "playerslotequipment";
  static constexpr std::string_view PLAYER_EQUIPMENT_BAG = "playerbagequipment";
  static constexpr std::string_view PLAYER_CURRENCY = "playercurrency";
  static constexpr std::string_view PLAYER_SURVIVE_CHAPTER_TIME = "playersurvivechaptertime";
  // Declared for the item bag; nothing reads or writes it.
  static constexpr std::string_view PLAYER_ITEM_BAG = "playerbagitem";
};

}  // namespace swarmbreak
