#include "battle/HudComponents.h"

#include "battle/ButtonLearnSkill.h"
#include "battle/ElementSkillLearned.h"
#include "battle/MainUI.h"
#include "battle/PopupLearnSkill.h"
#include "engine/templates/ComponentRegistry.h"

namespace swarmbreak {

void RegisterHudComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<MainUI>("MainUI");
  registry.Add<PopupLearnSkill>("PopupLearnSkill");
  registry.Add<ButtonLearnSkill>("ButtonLearnSkill");
  registry.Add<ElementSkillLearned>("ElementSkillLearned");
}

}  // namespace swarmbreak
