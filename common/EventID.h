#pragma once
#include "common/EnumText.h"

namespace swarmbreak {

// Every notification that crosses subsystems. Battle events are below 100,
// profile events from 100, equipment and chapter events from 200. Each entry
// says who posts it, with what parameter, and who listens.
//
// CHARACTER_TAKE_GACHA_RV and CAMPAIGN_FINISH share 19 and are one event on the
// bus: the wave spawner's campaign time-out runs the battle screen's
// rewarded-video chest handler (registered first) and then its end-of-run one.
#define SWARMBREAK_EVENT_ID_MEMBERS(X)                                                           \
  X(NONE, 0)                          /* never posted: the bus refuses it */                     \
  X(CHARACTER_LEVELUP, 3)             /* MainCharacter on level-up; -> MainUI */                 \
  X(CHARACTER_TAKE_EXP, 4)            /* MainCharacter on collecting experience; -> MainUI */    \
  X(CHARACTER_SELECT_SKILL_LEVELUP, 5) /* ButtonLearnSkill; SkillName chosen; -> SkillHandle */  \
  X(MONSTER_DIE, 6)                   /* MonsterBase, MonsterSelfKill on death; -> MainUI */     \
  X(CHARACTER_TAKE_GACHA, 7)          /* CollectorBase picks up a gift box; -> MainUI */         \
  X(SKILL_LEVEL_UP_AFTER, 8)          /* SkillHandle after learning or levelling; SkillName;     \
                                         -> CollectorBase, MainCharacter, ShowerCooldownBar,     \
                                         SkillBase, StormBullet, WeaponShower */                 \
  X(BOSS_DIE, 9)                      /* BossCharacter on death;                                 \
                                         -> BirdCage, ItemOfBoss, MainUI, SpawnerManager */     \
  X(MINI_BOSS_DIE, 10)                /* never posted */                                         \
  X(CHARACTER_DIE, 11)                /* MainCharacter on death; -> InGameManager, MainUI,       \
                                         GravityFieldSkill, ShieldSkill, SkillLaserS */          \
  X(CHARACTER_REVIVE, 12)             /* ReviveUI after a revive; -> InGameManager,              \
                                         MainCharacter, GravityFieldSkill, ShieldSkill,          \
                                         SkillLaserS */                                          \
  X(GAME_OVER, 13)                    /* MainUI (no revive left), ReviveUI (count-down over or   \
                                         video failed); -> InGameManager */                      \
  X(CHARACTER_TAKE_BOMB, 14)          /* CollectorBase picks up a bomb; -> InGameManager,        \
                                         MonsterBase while spawned, BossCharacter */             \
  X(BOSS_APPEAR, 15)                  /* SpawnerManager places the boss; -> MainUI */           \
  X(BOSS_TAKE_DAMAGE, 16)             /* BossCharacter hurt; float: hit points left as a         \
                                         fraction of the maximum; -> MainUI */                   \
  X(CHARACTER_TAKE_MAGNET, 17)        /* CollectorBase starts a magnet pull;                     \
                                         -> UnablePhysicMoving */                                \
  X(CHARACTER_TAKE_GOLD, 18)          /* MainCharacter collects gold; int amount; -> MainUI */   \
  X(CHARACTER_TAKE_GACHA_RV, 19)      /* same event as CAMPAIGN_FINISH; -> MainUI opens          \
                                         PopupType::GACHA_UI_RV */                               \
  X(CAMPAIGN_FINISH, 19)              /* SpawnerManager when a campaign chapter's time runs     \
                                         out; -> InGameManager, MainUI (end-of-run popup) */     \
  X(MAIN_WEAPON_ACTION, 20)           /* CooldownBarSprite once per cycle past 80 %;             \
                                         -> WeaponShower */                                      \
  X(WARNING_BOSS_ASSAULT, 21)         /* SpawnerManager before the boss; -> MainUI */           \
  X(WARNING_SUDDEN_ATTACK, 22)        /* SpawnerManager before a sudden attack; -> MainUI */    \
  X(MAGNET_END_EFFECT, 23)            /* CollectorBase when the pull ends;                       \
                                         -> UnablePhysicMoving */                                \
  X(CHANGE_WAVE_MONSTER, 24)          /* never posted; MonsterBase listens */                    \
  X(TIME_TICK_SECONDS, 25)            /* the tick timer each whole second outside battle; int    \
                                         seconds of game time; -> CampaignPopupUI, MenuPopup */  \
  X(USER_STAMINA_CHANGE, 102)         /* never posted */                                         \
  X(USER_TAKE_EXP, 103)               /* never posted */                                         \
  X(USER_UPLEVEL, 104)                /* never posted */                                         \
  X(USER_ITEM_CHANGE, 105)            /* PlayerSaveData after a currency change; Currency;       \
                                         -> MenuPopup */                                         \
  X(USER_UNLOCK_NEW_CHAPTER, 106)     /* PlayerSaveData unlocks the next chapter;                \
                                         -> InGameManager */                                     \
  X(USER_NEW_BEST_TIME_CHAPTER, 107)  /* InGameManager on death or game over; nobody listens */  \
  X(USER_OPEN_CHAPTER_CHEST, 108)     /* CampaignPopupUI; bool: false on open, true on close;    \
                                         -> MenuPopup */                                         \
  X(USER_START_MINE_STAMINA, 109)     /* PlayerSaveData, stamina below the cap; -> MenuPopup */  \
  X(USER_FINISH_MINE_STAMINA, 110)    /* PlayerSaveData, stamina at the cap; -> MenuPopup */     \
  X(USER_COLLECT_ACCOUNT_EXP, 111)    /* PlayerSaveData adds account experience;                 \
                                         -> MenuPopup */                                         \
  X(USER_COLLECT_PATROL_REWARD, 112)  /* PlayerSaveData collects patrol; -> PatrolPopupUI */     \
  X(CHANGE_EQUIPMENT, 201)            /* EquipmentInformationPopupUI on (un)equip;               \
                                         -> GearPanelUI */                                       \
  X(ENCHANT_LEVEL_EQUIPMENT, 202)     /* EquipmentSystem on enchant, EquipmentInformationPopupUI \
                                         on recycle; -> GearPanelUI */                           \
  X(MERGE_EQUIPMENT, 203)             /* EquipmentMerge after a merge; -> GearPanelUI */         \
  X(CHANGE_CHAPTER_LEVEL, 204)        /* SelectChapterPopupUI applies a chapter; nobody listens */ \
  X(UPDATE_CAMPAIGN_UI, 205)          /* CampaignPopupUI on open, InGameManager on campaign      \
                                         finish, game over and reward collection;                \
                                         -> CampaignPopupUI */
SWARMBREAK_ENUM(EventID, SWARMBREAK_EVENT_ID_MEMBERS)
#undef SWARMBREAK_EVENT_ID_MEMBERS

}  // namespace swarmbreak
