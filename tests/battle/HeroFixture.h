/*
 * Sets up a battle with a hero whose skill code is replaced through static hooks of MainCharacter.
 * The constructor resets the shared game state, feeds it from an in-memory store, a manual clock
 * and a temporary folder, and swaps the hooks; the destructor puts the hooks back. A test calls
 * MakeHero, changes `bonus` to alter what the hero reads, and finds the results in `learned`,
 * `posted` and `params`. Listen must come before the action under test, because posts are recorded
 * from that call on.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "battle/HeroComponents.h"
#include "battle/MainCharacter.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/storage/MemoryStore.h"
#include "progression/GameData.h"
#include "tests/battle/UnitFixture.h"
#include "tests/engine/storage/TempFolder.h"

namespace swarmbreak::testing {

// A battle with a fresh profile in memory, chapters whose backgrounds differ,
// and a hero whose skill container is a stand-in: it records what the hero
// learns and hands out the run bonuses a test sets.
class HeroWorld : public UnitWorld {
 protected:
  // The hooks are static and outlive the fixture, so they are saved here, before the body
  // overwrites them.
  HeroWorld()
      : savedInit(MainCharacter::InitSkills),
        savedLearn(MainCharacter::LearnInContainer),
        savedBonus(MainCharacter::ReadRunBonus) {
    RegisterHeroComponents();
    GameConfigData::Reset();
    GameData::Reset();
    // The chapter files are written before GameData is given the folder, so they exist whenever it
    // reads them.
    WriteChapters(content.Path());
    GameData::UseSources({&store, &clock, content.Path()});
    GameDynamicData::CurGameMode = GameMode::CAMPAIGN;
    GameDynamicData::SelectChapterLevel = 1;
    GameDynamicData::GoldReceived = 0;
    MainCharacter::InitSkills = nullptr;
    // This hook and the next capture the fixture, which is why the destructor has to replace them
    // before the members go.
    MainCharacter::LearnInContainer = [this](MainCharacter&, SkillName skill) { learned.push_back(skill); };
    MainCharacter::ReadRunBonus = [this](const MainCharacter&) { return bonus; };
  }
  ~HeroWorld() override {
    // Listen registers with `this` as the owner, so one call drops all its listeners. Left on the
    // bus, they would write into a destroyed fixture.
    EventDispatcher::Instance().RemoveListeners(this);
    MainCharacter::InitSkills = savedInit;
    MainCharacter::LearnInContainer = savedLearn;
    MainCharacter::ReadRunBonus = savedBonus;
    GameDynamicData::mainCharacter = nullptr;
  }

  static void WriteChapters(const std::filesystem::path& root) {
    const auto folder = root / "NewGameData" / "Chapters";
    std::filesystem::create_directories(folder);
    const char* backgrounds[] = {"bg_grass", "bg_desert", "bg_ice"};
    for (int level = 1; level <= 3; ++level)
      std::ofstream(folder / ("chapter_0" + std::to_string(level) + ".json"))
          << R"({"kind": "ChapterLevelData", "level": )" << level << R"(, "timePlay": 900, "waves": [], "bg": ")" << backgrounds[level - 1]
          << R"("})";
  }

  // The hero as its template builds it, on its first frame.
  MainCharacter& MakeHero(engine::Vec3 at = {}) {
    engine::Entity* e = world.CreateEntity("Hero");
    e->SetTag(std::string(StringConst::TAG_PLAYER));
    e->transform().SetPosition(at);
    // Body and collider are added before MainCharacter, so both are in place by the time it is
    // added.
    e->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    hero = e->AddComponent<MainCharacter>();
    Frames(1);
    return *hero;
  }

  // Every post of `ids` on the bus, in order.
  void Listen(std::initializer_list<EventID> ids) {
    for (EventID id : ids)
      EventDispatcher::Instance().RegisterListener(id, this, [this, id](engine::Component*, const EventParam& p) {
        // Both vectors grow together: params[i] belongs to posted[i].
        posted.push_back(id);
        params.push_back(p);
      });
  }
  // An id that was not passed to Listen counts as 0, however often it was posted.
  int Count(EventID id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }
  void Post(EventID id) { EventDispatcher::Instance().PostEvent(nullptr, id); }

  PlayerSaveData& profile() { return GameData::Instance()->playerData->saveData; }

  // Holds the "Movement" stick `offset` screen pixels away from where the
  // thumb landed (y down, as on the screen).
  void HoldStick(engine::Vec2 offset) {
    auto& input = world.System<engine::Input>();
    world.System<engine::VirtualJoysticks>().Add("Movement", {.keyboard = false});
    const engine::Vec2 thumb{225, 700};
    // Down and move go in separate frames, so the stick has its origin before the drag. An offset
    // of {64, 0} moves the pointer from 225 to 289 across.
    input.Queue({engine::InputEventType::PointerDown, thumb.x, thumb.y});
    Frames(1);
    input.Queue({engine::InputEventType::PointerMove, thumb.x + offset.x, thumb.y + offset.y});
    Frames(1);
  }
  void ReleaseStick() {
    world.System<engine::Input>().Queue({engine::InputEventType::PointerUp, 225, 700});
    Frames(1);
  }

  engine::test::TempFolder content;
  engine::MemoryStore store;
  engine::ManualWallClock clock{1'750'000'000'000};
  // Handed out as it stands at each ReadRunBonus call, so a test can change it in mid-run.
  MainCharacter::RunBonus bonus;
  std::vector<SkillName> learned;
  std::vector<EventID> posted;
  std::vector<EventParam> params;
  MainCharacter* hero = nullptr;

 private:
  decltype(MainCharacter::InitSkills) savedInit;
  decltype(MainCharacter::LearnInContainer) savedLearn;
  decltype(MainCharacter::ReadRunBonus) savedBonus;
};

}  // namespace swarmbreak::testing
