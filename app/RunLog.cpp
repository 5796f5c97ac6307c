/*
 * Writes battles as lines of JSON: a state row for each second of game time, and event rows as
 * things happen. Some events arrive through the listeners that Open registers; the chooser and the
 * mini-bosses are found in Render by comparing each frame with remembered state. WriteEnd adds the
 * summary of a run and leaves the file open for the next. Without an open file nothing is written,
 * and each row is flushed at once so that a reader sees it immediately.
 */
#include "app/RunLog.h"

#include <cmath>

#include "app/RunEndWatcher.h"
#include "autoplay/ThinkTime.h"
#include "battle/ButtonLearnSkill.h"
#include "battle/InGameManager.h"
#include "battle/MainCharacter.h"
#include "battle/PopupLearnSkill.h"
#include "battle/SkillHandle.h"
#include "battle/SpawnerManager.h"
#include "battle/UnitBase.h"
#include "common/EventDispatcher.h"
#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "progression/GameDynamicData.h"
#include "progression/PlayerTempData.h"

namespace swarmbreak {
namespace {

// Zero when no battle is there, so events outside one still get a time.
float RunClock() {
  const InGameManager* run = InGameManager::Instance();
  return run ? run->TotalTimePlay : 0;
}

// Nothing is escaped, so the text must not contain quotes or backslashes.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

RunLog::~RunLog() {
  // The listeners hold this, so they are removed before the object goes away.
  EventDispatcher::Instance().RemoveListeners(this);
  if (file_) std::fclose(file_);
}

bool RunLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    engine::Log::Error("Cannot write the run log: " + path);
    return false;
  }
  auto& bus = EventDispatcher::Instance();
  // The inner listener copies the name pointer and outlives this function; the names passed below
  // are string literals, which live as long as the program.
  auto on = [&](EventID id, const char* name) {
    bus.RegisterListener(id, this, [this, name](engine::Component*, const EventParam&) { WriteEvent(name); });
  };
  bus.RegisterListener(EventID::CHARACTER_LEVELUP, this, [this](engine::Component*, const EventParam&) {
    const MainCharacter* hero = GameDynamicData::mainCharacter;
    WriteEvent("level_up", hero ? ",\"level\":" + std::to_string(hero->CurrentLevel()) : "");
  });
  bus.RegisterListener(EventID::CHARACTER_SELECT_SKILL_LEVELUP, this, [this](engine::Component*, const EventParam& p) {
    // A parameter of another type gives null here and is ignored instead of throwing.
    if (const SkillName* pick = std::get_if<SkillName>(&p)) WritePick(*pick);
  });
  on(EventID::CHARACTER_DIE, "death");
  on(EventID::CHARACTER_REVIVE, "revive");
  on(EventID::BOSS_APPEAR, "boss_appear");
  on(EventID::BOSS_DIE, "boss_die");
  on(EventID::WARNING_SUDDEN_ATTACK, "sudden_attack");
  return true;
}

void RunLog::Render() {
  if (!file_) return;
  // Both watchers run every frame, ahead of the once-a-second gate. Behind it, a chooser opened
  // and closed between two rows would never be seen.
  WatchChooser();
  WatchMiniBoss();
  if (world_.clock().time < static_cast<double>(nextSecond_)) return;
  WriteSecond();
  ++nextSecond_;
}

void RunLog::WriteSecond() {
  const MainCharacter* hero = GameDynamicData::mainCharacter;
  const SpawnerManager* spawner = SpawnerManager::Instance();
  // The chapter as the battle began: a win already unlocks and selects the next.
  if (chapter_ == 0 && hero) chapter_ = GameDynamicData::SelectChapterLevel;
  const engine::Pool* monsters = world_.System<engine::PoolManager>().Find(StringConst::POOL_OPPONENT_NAME);
  // "t" is the run's own clock and "game" the second of the world's clock, so the two can differ.
  // Without a hero, a spawner or a pool the fields are written as 0, which gives every row the
  // same keys.
  std::fprintf(file_,
               "{\"t\":%.2f,\"game\":%ld,\"alive\":%zu,\"spawned\":%d,\"killed\":%d,\"hp\":%d,\"hpMax\":%d,"
               "\"atk\":%d,\"level\":%d,\"exp\":%d,\"gold\":%d,\"skills\":{%s}}\n",
               RunClock(), nextSecond_, monsters ? monsters->spawned().size() : 0,
               spawner ? spawner->monstersSpawned : 0, GameDynamicData::KillCount, hero ? hero->HpRemaining() : 0,
               hero ? hero->HpMax() : 0, hero ? GameDynamicData::mainCharacter->GetAttack() : 0, hero ? hero->CurrentLevel() : 0, hero ? hero->CurrentExp() : 0,
               GameDynamicData::GoldReceived, SkillsHeld().c_str());
  std::fflush(file_);
}

// The chooser opens once for any number of levels gained together; each
// opening is what a player feels as an interruption.
void RunLog::WatchChooser() {
  const PopupLearnSkill* popup = WindowUpWhilePaused<PopupLearnSkill>(world_);
  const bool up = popup && popup->pendingPicks() > 0;
  // Only the change from down to up writes a row: a chooser that stays up for 200 frames gives one
  // event.
  if (up && !chooserUp_) WriteEvent("chooser_open");
  chooserUp_ = up;
}

// Mini-bosses come one at a time at their authored times: the newest monster
// on the field when the spawner's count goes up is the one it just placed.
void RunLog::WatchMiniBoss() {
  const SpawnerManager* spawner = SpawnerManager::Instance();
  if (!spawner) return;
  const engine::Pool* monsters = world_.System<engine::PoolManager>().Find(StringConst::POOL_OPPONENT_NAME);
  // The count is copied, not stepped, so a rise of several within one frame would still be one
  // event and one tracked monster.
  if (spawner->miniBossCounter > miniBossesSeen_) {
    miniBossesSeen_ = spawner->miniBossCounter;
    // A reference is stored instead of a pointer because the entity may be gone by a later frame;
    // Resolve is asked again each time.
    if (monsters && !monsters->spawned().empty()) miniBosses_.push_back(monsters->spawned().back()->ref());
    WriteEvent("mini_boss_appear");
  }
  // The test also writes the event: an entry is reported in the same pass that removes it, so it
  // is reported once.
  std::erase_if(miniBosses_, [&](engine::EntityRef ref) {
    engine::Entity* boss = world_.Resolve(ref);
    const UnitBase* unit = boss ? boss->GetComponent<UnitBase>() : nullptr;
    // A pooled entity can still exist while it waits unused, so being resolved does not prove that
    // it is on the field.
    const bool onField = boss && monsters && monsters->IsSpawned(*boss);
    // A dead unit counts as "die" even while it is still spawned. One that is alive but off the
    // field, or can no longer be resolved, counts as "gone".
    if (onField && unit && unit->IsAlive()) return false;
    // Cleared from the field without dying when the boss comes in.
    WriteEvent(unit && !unit->IsAlive() ? "mini_boss_die" : "mini_boss_gone");
    return true;
  });
}

void RunLog::WritePick(SkillName pick) {
  const MainCharacter* hero = GameDynamicData::mainCharacter;
  // The offer is read from the popup while the pick is being handled, so it lists what the buttons
  // hold at that moment. A level 4 pick of A from A and B adds
  // "level":4,"offer":["A","B"],"pick":"A".
  WriteEvent("pick", ",\"level\":" + std::to_string(hero ? hero->CurrentLevel() : 0) + ",\"offer\":[" + Offer() +
                         "],\"pick\":" + Quoted(ToString(pick)));
}

std::string RunLog::Offer() const {
  std::string offer;
  const PopupLearnSkill* popup = world_.FindObjectOfType<PopupLearnSkill>();
  if (!popup) return offer;
  for (const ButtonLearnSkill* button : popup->btnSkills) {
    // Hidden buttons and those without a skill are not part of what the player could choose.
    if (!button || !button->entity().activeInHierarchy() || button->skillType == SkillName::NONE) continue;
    if (!offer.empty()) offer += ',';
    offer += Quoted(ToString(button->skillType));
  }
  return offer;
}

std::string RunLog::SkillsHeld() const {
  std::string skills;
  if (!SkillHandle::RunProgress) return skills;
  for (const auto& [skill, level] : SkillHandle::RunProgress->LearnedSkill()) {
    // Skills at level 0 or below are not held: levels 2, 0 and 1 give two entries. The comma goes
    // before each entry but the first, so none trails.
    if (level <= 0) continue;
    if (!skills.empty()) skills += ',';
    skills += Quoted(ToString(skill)) + ":" + std::to_string(level);
  }
  return skills;
}

// The extra fields must bring their own leading comma, as they are pasted right behind the event
// name: ",\"level\":5" ends the row with "event":"level_up","level":5}.
void RunLog::WriteEvent(const char* name, const std::string& fields) {
  if (!file_) return;
  std::fprintf(file_, "{\"t\":%.2f,\"event\":\"%s\"%s}\n", RunClock(), name, fields.c_str());
  std::fflush(file_);
}

void RunLog::WriteEnd(const RunSummary& summary) {
  // The chapter is the one remembered by WriteSecond, since the selection may have moved on after
  // a win. A run that ends before its first row reports 0.
  WriteEvent("end", ",\"chapter\":" + std::to_string(chapter_) +
                        ",\"result\":" + (summary.survived ? "\"survived\"" : "\"died\"") +
                        ",\"seconds\":" + std::to_string(summary.seconds) + ",\"level\":" +
                        std::to_string(summary.level) + ",\"kills\":" + std::to_string(summary.kills) +
                        ",\"gold\":" + std::to_string(summary.gold) + ",\"revives\":" +
                        std::to_string(summary.revives));
  // Zero lets WriteSecond take the chapter afresh in the next battle.
  chapter_ = 0;
}

}  // namespace swarmbreak
