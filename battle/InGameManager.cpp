#include "battle/InGameManager.h"

#include <cmath>
#include <string>

#include "progression/GameDynamicData.h"
#include "battle/SkillDamageTally.h"
#include "common/EnumText.h"
#include "common/EventDispatcher.h"
#include "common/Extensions.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "progression/GameData.h"

namespace swarmbreak {
namespace {
engine::AnalyticsService*& Analytics() {
  static engine::AnalyticsService* analytics = nullptr;
  return analytics;
}

// Survival times are whole seconds, rounded to the nearest with halves to the
// even neighbour (12.5 s is 12, 13.5 s is 14), as every stat rounding is.
}  // namespace

void InGameManager::Fields(engine::FieldList<InGameManager>& f) { f.Field("prefabFlash", &InGameManager::prefabFlash); }

void InGameManager::UseAnalytics(engine::AnalyticsService* analytics) { Analytics() = analytics; }

void InGameManager::Awake() {
  engine::Time::SetTimeScale(1);
  GameDynamicData::GoldReceived = 0;
  GameDynamicData::KillCount = 0;
  SkillDamageTally::Reset();
  GameDynamicData::dictStringDamage = {};
}

void InGameManager::OnEnable() {
  GameDynamicData::curUnitInflictDamage = -1;
  GameDynamicData::dictStringDamage = {};
  GameDynamicData::PlayerPlayGame = true;

  EventDispatcher& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::CHARACTER_DIE, this, &InGameManager::OnCharacterDie);
  bus.RegisterListener(EventID::CHARACTER_REVIVE, this, &InGameManager::OnCharacterRevive);
  bus.RegisterListener(EventID::CAMPAIGN_FINISH, this, &InGameManager::OnCampaignFinish);
  bus.RegisterListener(EventID::GAME_OVER, this, &InGameManager::OnGameOver);
  bus.RegisterListener(EventID::USER_UNLOCK_NEW_CHAPTER, this, &InGameManager::OnUnlockNewChapter);
  bus.RegisterListener(EventID::CHARACTER_TAKE_BOMB, this, &InGameManager::OnTakeBomb);
  bus.RegisterListener(EventID::CHARACTER_SELECT_SKILL_LEVELUP, this, &InGameManager::OnSelectSkill);

  LogMission("MISSION_STARTED_");
}

void InGameManager::OnDisable() {
  GameDynamicData::PlayerPlayGame = false;
  EventDispatcher::Instance().RemoveListeners(this);
}

// The hero and the cage belong to the battle scene, which goes with this run.
void InGameManager::OnDestroy() {
  GameDynamicData::mainCharacter = nullptr;
  GameDynamicData::BirdCage = nullptr;
}

void InGameManager::Update() {
  // A boss fight holds the clock, unless the run has already been decided for
  // the moment: chapter over, or the hero down.
  if (!IsCombatBoss() || isEndGame || isCharacterDie) TotalTimePlay += engine::Time::deltaTime();
}

void InGameManager::CollectReward(GameMode gameMode, bool isWin, int finishChapter) {
  if (gameMode != GameMode::CAMPAIGN) return;
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  if (const ChapterLevelData* chapter = Chapter(finishChapter))
    for (const CurrencyRewardItem& reward : isWin ? chapter->rewards : chapter->gameoverRewards)
      profile->AddCurrency(reward.currency, reward.number);
  profile->SavePlayerData();
  EventDispatcher::Instance().PostEvent(this, EventID::UPDATE_CAMPAIGN_UI);
}

void InGameManager::OnRvSuccess(int multiply) {
  for (int i = 1; i < multiply; ++i) CollectReward(GameDynamicData::CurGameMode, true, GameDynamicData::SelectChapterLevel);
}

void InGameManager::OnCharacterDie(engine::Component*, const EventParam&) {
  LogRunEvent("HERO_DIED", {{"minute", static_cast<int>(TotalTimePlay / 60)}});
  UpdateBestTime();
  isCharacterDie = true;
  GameDynamicData::MissionResults[GameDynamicData::SelectChapterLevel] = GameDynamicData::IsSurviveSuccess;
}

// The revive screen clears the offer too; clearing it here as well keeps a run
// to one revive whoever revived the hero.
void InGameManager::OnCharacterRevive(engine::Component*, const EventParam&) {
  isCharacterDie = false;
  GameDynamicData::IsAvailableRevive = false;
}

void InGameManager::OnGameOver(engine::Component*, const EventParam&) {
  if (isRunOver_) return;
  isRunOver_ = true;
  UpdateBestTime();
  CollectReward(GameDynamicData::CurGameMode, false, GameDynamicData::SelectChapterLevel);
  EventDispatcher::Instance().PostEvent(this, EventID::UPDATE_CAMPAIGN_UI);
  GameDynamicData::MissionResults[GameDynamicData::SelectChapterLevel] = GameDynamicData::IsSurviveSuccess;
}

void InGameManager::OnCampaignFinish(engine::Component*, const EventParam&) {
  if (isRunOver_) return;
  isRunOver_ = true;
  LogMission("MISSION_COMPLETED");
  isEndGame = true;
  PlayerSaveData* profile = Profile();
  if (profile) {
    // Surviving the whole chapter is its best possible time, whatever the clock shows.
    if (const ChapterLevelData* chapter = Chapter(GameDynamicData::SelectChapterLevel))
      profile->SetBestTimeSurvive(GameDynamicData::SelectChapterLevel, chapter->timePlay);
    // May unlock the next chapter; OnUnlockNewChapter then keeps the run on this one.
    profile->FinishChapter(GameDynamicData::SelectChapterLevel);
  }
  CollectReward(GameDynamicData::CurGameMode, true, GameDynamicData::SelectChapterLevel);
  EventDispatcher::Instance().PostEvent(this, EventID::UPDATE_CAMPAIGN_UI);
  GameDynamicData::MissionResults[GameDynamicData::SelectChapterLevel] = GameDynamicData::IsSurviveSuccess;
}

// The rewards, the mission record and the result screen speak of the chapter
// just played; the one unlocked waits for the next run.
void InGameManager::OnUnlockNewChapter(engine::Component*, const EventParam&) {
  PlayerSaveData* profile = Profile();
  if (profile && profile->BestChapterLevel == GameDynamicData::SelectChapterLevel)
    GameDynamicData::SelectChapterLevel = profile->BestChapterLevel - 1;
}

// The bomb's damage is the monsters' own business; the run shows the flash.
void InGameManager::OnTakeBomb(engine::Component*, const EventParam&) {
  const engine::Template* flash = prefabFlash.get();
  if (!flash) return;
  engine::Entity* instance = flash->Instantiate(world());
  if (!instance) return;
  engine::Vec3 at{};
  if (engine::Entity* hero = world().FindWithTag(StringConst::TAG_PLAYER)) at = hero->transform().position();
  instance->transform().SetPosition(at);
  instance->transform().SetRotation(0);
}

void InGameManager::OnSelectSkill(engine::Component*, const EventParam& param) {
  if (const SkillName* skill = std::get_if<SkillName>(&param))
    LogRunEvent("SKILL_PICKED", {{"skill", std::string(ToString(*skill))}});
}

void InGameManager::UpdateBestTime() {
  PlayerSaveData* profile = Profile();
  if (!profile) return;
  const int chapter = GameDynamicData::SelectChapterLevel;
  const int index = chapter - 1;
  // A chapter beyond the stored array keeps no time and earns no notice.
  if (index < 0 || index >= static_cast<int>(profile->ChapterSurviveTime.size())) return;
  const int seconds = Extensions::SurvivalSeconds(TotalTimePlay);
  if (profile->GetBestTimeSurviveByChapter(chapter) >= seconds) return;
  profile->SetBestTimeSurvive(chapter, seconds);
  EventDispatcher::Instance().PostEvent(this, EventID::USER_NEW_BEST_TIME_CHAPTER);
}

// "<prefix><best chapter> CHAPTER_NAME_<title of the run's chapter>"
void InGameManager::LogMission(std::string_view eventPrefix) {
  PlayerSaveData* profile = Profile();
  const ChapterLevelData* chapter = Chapter(GameDynamicData::SelectChapterLevel);
  if (!profile || !chapter) return;
  engine::AnalyticsService* analytics = Analytics();
  if (!analytics) return;
  analytics->LogEvent(
      std::string(eventPrefix) + std::to_string(profile->BestChapterLevel) + " CHAPTER_NAME_" + chapter->title,
      {{"chapter", GameDynamicData::SelectChapterLevel}});
}

void InGameManager::LogRunEvent(const std::string& name, nlohmann::json params) {
  engine::AnalyticsService* analytics = Analytics();
  // Like the mission events: a chapter the catalogue lacks reports nothing.
  if (!analytics || !Chapter(GameDynamicData::SelectChapterLevel)) return;
  params["chapter"] = GameDynamicData::SelectChapterLevel;
  analytics->LogEvent(name, params);
}

PlayerSaveData* InGameManager::Profile() {
  GameData* data = GameData::Instance();
  return data && data->playerData ? &data->playerData->saveData : nullptr;
}

const ChapterLevelData* InGameManager::Chapter(int level) {
  GameData* data = GameData::Instance();
  return data && data->staticData ? data->staticData->levelsData.GetData(level) : nullptr;
}

}  // namespace swarmbreak
