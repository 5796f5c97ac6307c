/*
 * Numbers the popups and their opening and closing animations. Each list is written once as an
 * X-macro, handed to SWARMBREAK_ENUM and then undefined, so the macro name does not reach the
 * files that include this one.
 */
#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// Every popup the two screen managers open: from LEARN_SKILL upward the battle
// screen's, below it the home screen's.
#define SWARMBREAK_POPUP_TYPE_MEMBERS(X)                                                         \
  X(NONE, 0) X(SKILL, 1) X(SHOP, 2) X(HOME, 3) X(BAG, 4) X(EQUIP_INFOR, 5) X(ITEM_INFOR, 6)      \
  X(MERGE, 7) X(CAMPAIGN, 8) X(TRAILS, 9) X(TALENTS, 10) X(OPEN_GACHA_EQUIPMENT, 11)             \
  X(SELECT_CHAPTER, 12) X(PATROL, 13) X(GROUP_ITEM_REWARD, 14) X(BUY_STAMINA, 15)                \
  X(DailyReward, 16)                                                                             \
  X(LEARN_SKILL, 50) X(GACHA_UI, 51) X(REVIVE, 52) X(EndGamePlayScene, 53) X(PAUSE, 54)          \
  X(WARNING, 55) X(GACHA_UI_RV, 56)
// The explicit numbers decide which side of the split a popup falls on: DailyReward at 16 is below
// LEARN_SKILL at 50, so a further home popup takes a number from 17 to 49 and a battle popup one
// from 57 up.
SWARMBREAK_ENUM(PopupType, SWARMBREAK_POPUP_TYPE_MEMBERS)
#undef SWARMBREAK_POPUP_TYPE_MEMBERS

#define SWARMBREAK_OPEN_POPUP_ANIM_MEMBERS(X) X(NONE, 0) X(ZOOM_IN, 1)
SWARMBREAK_ENUM(OpenPopupAnim, SWARMBREAK_OPEN_POPUP_ANIM_MEMBERS)
#undef SWARMBREAK_OPEN_POPUP_ANIM_MEMBERS

#define SWARMBREAK_CLOSE_POPUP_ANIM_MEMBERS(X) X(NONE, 0) X(ZOOM_OUT, 1)
SWARMBREAK_ENUM(ClosePopupAnim, SWARMBREAK_CLOSE_POPUP_ANIM_MEMBERS)
#undef SWARMBREAK_CLOSE_POPUP_ANIM_MEMBERS

}  // namespace swarmbreak
