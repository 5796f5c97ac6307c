/*
 * Shows or hides a skill badge. Awake gathers the child entities as stars and hides the badge, and
 * Init then sets the icon and lights the stars.
 */
#include "battle/ElementSkillLearned.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "progression/GameData.h"

namespace swarmbreak {

void ElementSkillLearned::Fields(engine::FieldList<ElementSkillLearned>& f) {
  f.Field("imgIcon", &ElementSkillLearned::imgIcon);
}

void ElementSkillLearned::Awake() {
  stars = entity().transform().children();
  entity().SetActive(false);
}

void ElementSkillLearned::Init(SkillName skillName, int level) {
  if (level <= 0) {
    entity().SetActive(false);
    return;
  }
  entity().SetActive(true);
  GameData* data = GameData::Instance();
  const SkillData* skill = data && data->staticData ? data->staticData->skillsData.GetSkill(skillName) : nullptr;
  if (imgIcon && skill) imgIcon->sprite = skill->spriteIcon;
  // Level 2 lights the first two children; a level above the number of stars lights them all.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars[i]->SetActive(i < level);
}

}  // namespace swarmbreak
