#pragma once
#include "engine/core/Entity.h"
#include "shell/IManagerUI.h"
#include "shell/PopupUI.h"
#include "shell/SoundController.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak::testing {

// A screen manager that finds its popups below itself, as the home screen does.
class TestManager : public IManagerUI {
 public:
  bool reopensCurrent = true;
  void Awake() override { CollectPopups(entity()); }

 protected:
  bool ReopensCurrentPopup() const override { return reopensCurrent; }
};

// A screen with a manager and popups made under it, closed.
class PopupWorld : public engine::testing::TestWorld {
 protected:
  PopupWorld() { SoundController::Reset(); }
  ~PopupWorld() override { SoundController::Reset(); }

  PopupUI& MakePopup(PopupType type, OpenPopupAnim open = OpenPopupAnim::NONE,
                     ClosePopupAnim close = ClosePopupAnim::NONE) {
    engine::Entity* e = world.CreateEntity(std::string(ToString(type)), screen);
    e->SetActive(false);
    PopupUI* popup = e->AddComponent<PopupUI>();
    popup->popupType = type;
    popup->OpenAnim = open;
    popup->CloseAnim = close;
    return *popup;
  }
  TestManager& StartManager() {
    manager = screen->AddComponent<TestManager>();
    Frames(1);
    return *manager;
  }
  static bool Shown(const PopupUI& popup) { return popup.entity().activeSelf(); }

  engine::Entity* screen = world.CreateEntity("Screen");
  TestManager* manager = nullptr;
};

}  // namespace swarmbreak::testing
