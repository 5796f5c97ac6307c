#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "battle/SkillBase.h"
#include "battle/SkillComponents.h"
#include "battle/SkillHandle.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "engine/core/Entity.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/PlayerTempData.h"
#include "tests/battle/UnitFixture.h"
#include "tests/engine/storage/TempFolder.h"

namespace swarmbreak::testing {

// A weapon that fires nothing and counts what the framework tells it.
class TestWeapon : public SkillBase {
 public:
  int levelChanges = 0;
  std::vector<SkillName> heard;  // every learn it heard while active
  void LevelUpChange() override { ++levelChanges; }
  void OnLevelupAnySkill(engine::Component*, const EventParam& data) override {
    heard.push_back(std::get<SkillName>(data));
  }
};

// Every skill learned, in order, as the bus tells it.
class LearnedSkills {
 public:
  LearnedSkills() {
    EventDispatcher::Instance().RegisterListener(
        EventID::SKILL_LEVEL_UP_AFTER, this,
        [this](engine::Component*, const EventParam& p) { names.push_back(std::get<SkillName>(p)); });
  }
  ~LearnedSkills() { EventDispatcher::Instance().RemoveListeners(this); }
  LearnedSkills(const LearnedSkills&) = delete;
  LearnedSkills& operator=(const LearnedSkills&) = delete;

  std::vector<SkillName> names;
};

// A hero with the shipped passive skills and the test weapons it is given,
// the shipped skill records as the only content, and the run's progression
// recorded.
class SkillWorld : public UnitWorld {
 protected:
  SkillWorld() {
    std::filesystem::create_directories(content.Path() / "GameData");
    std::filesystem::create_directory_symlink(SWARMBREAK_CONTENT_DIR "/GameData/Skills",
                                              content.Path() / "GameData" / "Skills");
    GameConfigData::Reset();
    GameData::Reset();
    GameData::UseSources({nullptr, nullptr, content.Path()});
    RegisterSkillComponents();
    progress = std::make_unique<PlayerTempData>(GameData::Instance()->staticData->skillsData);
    SkillHandle::RunProgress = progress.get();
  }
  ~SkillWorld() override {
    SkillHandle::RunProgress = nullptr;
    MainCharacter::InitSkills = nullptr;
    MainCharacter::LearnInContainer = nullptr;
    MainCharacter::LearnToTopInContainer = nullptr;
    MainCharacter::ReadRunBonus = nullptr;
    GameDynamicData::mainCharacter = nullptr;
    GameData::UseSources({});
  }

  // The hero starts its run on the next frame: it learns the default weapon.
  void MakeHero(std::vector<SkillName> weapons) {
    engine::Entity* e = world.CreateEntity("Hero");
    e->SetActive(false);
    targeting = e->AddComponent<FindOpponentSystem>();
    hero = e->AddComponent<MainCharacter>();
    hero->findOpponentSystem = targeting;
    skills = e->AddComponent<SkillHandle>();
    skills->containerSkill = world.CreateEntity("Skills", e);
    skills->prefabSkills = engine::TemplateRef("Characters/Skills");
    for (SkillName name : weapons) {
      auto* weapon = world.CreateEntity(std::string(ToString(name)), skills->containerSkill)->AddComponent<TestWeapon>();
      weapon->skillName = name;
    }
    e->SetActive(true);
    Frames(1);
  }

  template <class T = TestWeapon>
  T& Skill(SkillName name) {
    return dynamic_cast<T&>(*skills->dictSkill.at(name));
  }
  void Learn(SkillName name, int times = 1) {
    for (int i = 0; i < times; ++i) skills->LearnSkill(name, false);
  }

  engine::test::TempFolder content;
  std::unique_ptr<PlayerTempData> progress;
  FindOpponentSystem* targeting = nullptr;
  MainCharacter* hero = nullptr;
  SkillHandle* skills = nullptr;
};

}  // namespace swarmbreak::testing
