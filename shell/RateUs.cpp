/*
 * Runs up to two rating prompts through routines that check every 0.1 seconds. Start chooses by
 * FirstShowState: 0 waits for the first prompt, whose answer runs closedPopup and so
 * StartSecondPromptWait; 1 goes straight to that second wait; other values do nothing. UseServices
 * has to come before Start, which gives up when either pointer is null.
 */
#include "shell/RateUs.h"

#include "engine/core/Entity.h"
#include "engine/platform/RatePrompt.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/Tutorial.h"

namespace swarmbreak {
namespace {
constexpr float kStep = 0.1f;

struct RateServices {
  engine::RatePrompt* prompt = nullptr;
  engine::KeyValueStore* store = nullptr;
};

RateServices& RateUsServices() {
  static RateServices services;
  return services;
}
}  // namespace

void RateUs::UseServices(engine::RatePrompt* prompt, engine::KeyValueStore* store) { RateUsServices() = {prompt, store}; }

// The play time counts on through every scene, battles included.
void RateUs::Awake() { entity().SetSurvivesSceneLoad(true); }

void RateUs::Start() {
  engine::RatePrompt* prompt = RateUsServices().prompt;
  if (!prompt || !RateUsServices().store) return;
  switch (prompt->FirstShowState()) {
    case 1:
      StartSecondPromptWait();
      break;
    case 0:
      closedPopup = [this] { StartSecondPromptWait(); };
      StartRoutine(WaitFirstPrompt());
      break;
    default:
      break;
  }
}

void RateUs::Update() {
  if (engine::RatePrompt* prompt = RateUsServices().prompt) prompt->Update();
}

engine::Routine RateUs::WaitFirstPrompt() {
  // Clearing waitOpenPopup ends the routine at its next check without a prompt.
  while (waitOpenPopup) {
    engine::RatePrompt* prompt = RateUsServices().prompt;
    // Never over the first tutorial's cards.
    if (prompt && prompt->CanShow() && !Tutorial::InTheWay()) {
      // Copied before the call: what it runs replaces closedPopup.
      prompt->Show([this](engine::RateAnswer) {
        if (auto closed = closedPopup) closed();
      });
      co_return;
    }
    co_await engine::WaitSeconds(kStep);
  }
}

void RateUs::StartSecondPromptWait() {
  closedPopup = nullptr;
  engine::RatePrompt* prompt = RateUsServices().prompt;
  engine::KeyValueStore* store = RateUsServices().store;
  // "Rate" or "never" on the first prompt asks for no second one.
  if (!prompt || !store || prompt->FirstShowState() != 1) return;
  // A stored value is left alone so that a relaunch resumes the wait: 10 minutes start as 600
  // seconds, and quitting after 4 of them leaves about 360.
  if (!store->HasKey(PATH_TIME)) store->SetFloat(PATH_TIME, timeForSecondShow * 60);
  StartRoutine(WaitSecondPrompt());
}

engine::Routine RateUs::WaitSecondPrompt() {
  // StartSecondPromptWait has already ruled out a null store; the reference is held across every
  // wait, so the store must outlive the routine.
  engine::KeyValueStore& store = *RateUsServices().store;
  timeForShowPopup = store.GetFloat(PATH_TIME);
  while (true) {
    co_await engine::WaitSeconds(kStep);
    timeForShowPopup -= kStep;
    // Written at each step, so quitting loses hardly any of the counted time.
    store.SetFloat(PATH_TIME, timeForShowPopup);
    if (timeForShowPopup <= 0) {
      if (engine::RatePrompt* prompt = RateUsServices().prompt) prompt->Show();
      co_return;
    }
  }
}

}  // namespace swarmbreak
