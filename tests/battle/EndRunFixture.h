#pragma once
#include <filesystem>
#include <fstream>
#include <memory>

#include "battle/GameResultUI.h"
#include "battle/InGameManager.h"
#include "battle/MainUI.h"
#include "battle/PauseUI.h"
#include "battle/ReviveUI.h"
#include "battle/SkillHandle.h"
#include "engine/core/Clock.h"
#include "engine/platform/ScriptedRewardedVideo.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiComponents.h"
#include "progression/PlayerTempData.h"
#include "store/RewardedAdService.h"
#include "store/StoreComponents.h"
#include "tests/battle/HeroFixture.h"

namespace swarmbreak::testing {

// The battle screen from its shipped template, with its end-of-run windows,
// over a hero and a run manager. Chapter 1 pays 1 500 gold and 50 gems on a
// win and 300 gold on a defeat; the currency and rarity records are the
// shipped ones. Videos are scripted and handed over by Step().
class EndRunWorld : public HeroWorld {
 protected:
  static constexpr int WinGold = 1500;
  static constexpr int WinGems = 50;
  static constexpr int DefeatGold = 300;

  EndRunWorld() {
    const auto data = content.Path() / "GameData";
    std::filesystem::create_directories(data);
    for (const char* folder : {"Skills", "Currencies", "Rarities"})
      std::filesystem::create_directory_symlink(std::filesystem::path(SWARMBREAK_CONTENT_DIR) / "GameData" / folder,
                                                data / folder);
    std::ofstream(content.Path() / "NewGameData" / "Chapters" / "chapter_01.json")
        << R"({"kind": "ChapterLevelData", "level": 1, "timePlay": 600, "waves": [], "bg": "bg_grass",
              "rewards": [{"currency": "GOLD", "number": 1500}, {"currency": "GEM", "number": 50}],
              "gameoverRewards": [{"currency": "GOLD", "number": 300}]})";
    engine::RegisterUiComponents();
    RegisterStoreComponents();
    RewardedAdService::UseVideos(&videos);
    world.scenes().Register("Home", [this](engine::World&) { homeLoaded = true; });
    progress = std::make_unique<PlayerTempData>(GameData::Instance()->staticData->skillsData);
    SkillHandle::RunProgress = progress.get();
    GameDynamicData::IsAvailableRevive = true;
    GameDynamicData::IsSurviveSuccess = false;
    GameDynamicData::KillCount = 0;
    InGameManager::Reset();
    run = world.CreateEntity("Run")->AddComponent<InGameManager>();
  }
  ~EndRunWorld() override {
    RewardedAdService::UseVideos(nullptr);
    SkillHandle::RunProgress = nullptr;
    engine::Time::SetTimeScale(1);
    InGameManager::Reset();
    GameData::UseSources({});
  }

  // The battle screen on its first frame, with a video loaded.
  MainUI& MakeScreen() {
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load("UI/Battle/MainUI");
    EXPECT_NE(screen, nullptr);
    engine::Entity* root = screen->Instantiate(world);
    ui = root->GetComponentInChildren<MainUI>(true);
    ads = root->GetComponent<RewardedAdService>();
    Step();
    revive = static_cast<ReviveUI*>(ui->GetPopup(PopupType::REVIVE));
    pause = static_cast<PauseUI*>(ui->GetPopup(PopupType::PAUSE));
    result = static_cast<GameResultUI*>(ui->GetPopup(PopupType::EndGamePlayScene));
    return *ui;
  }

  // A frame of the game with the platform's video notices handed over.
  void Step() {
    Frames(1);
    videos.Update(1.0f / 60.0f);
  }
  // The hero falls, and the battle screen's 1.2 s of real time pass.
  void KillHero() {
    hero->TakeDamage(nullptr, hero->HpMax() * 100, 0, 1, SkillName::NONE);
    Advance(1.25);
  }
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->Click();
  }
  static bool Shown(const engine::Component* c) { return c && c->entity().activeInHierarchy(); }
  int64_t Gold() { return profile().GetNumber(Currency::GOLD); }
  int64_t Gems() { return profile().GetNumber(Currency::GEM); }

  engine::ScriptedRewardedVideo videos;
  std::unique_ptr<PlayerTempData> progress;
  InGameManager* run = nullptr;
  MainUI* ui = nullptr;
  RewardedAdService* ads = nullptr;
  ReviveUI* revive = nullptr;
  PauseUI* pause = nullptr;
  GameResultUI* result = nullptr;
  bool homeLoaded = false;
};

}  // namespace swarmbreak::testing
