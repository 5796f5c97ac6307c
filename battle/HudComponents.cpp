/*
 * Binds the battle screen's component types, popups and row elements included, to the names
 * templates use for them.
 */
#include "battle/HudComponents.h"

#include "battle/ButtonLearnSkill.h"
#include "battle/ElementSkillLearned.h"
#include "battle/GameResultUI.h"
#include "battle/ItemRewardFinishGame.h"
#include "battle/JoystickView.h"
#include "battle/MainUI.h"
#include "battle/PauseUI.h"
#include "battle/PopupLearnSkill.h"
#include "battle/ReviveUI.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterHudComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A template can name a component only after it is added here, so this has to run before the
  // battle screen is built from its templates. A new screen component needs its own entry.
  registry.Add<MainUI>("MainUI");
  registry.Add<PopupLearnSkill>("PopupLearnSkill");
  registry.Add<ButtonLearnSkill>("ButtonLearnSkill");
  registry.Add<ElementSkillLearned>("ElementSkillLearned");
  registry.Add<ReviveUI>("ReviveUI");
  registry.Add<PauseUI>("PauseUI");
  registry.Add<GameResultUI>("GameResultUI");
  registry.Add<ItemRewardFinishGame>("ItemRewardFinishGame");
  registry.Add<JoystickView>("JoystickView");
}

}  // namespace swarmbreak
