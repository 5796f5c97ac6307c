/*
 * Answers the level-up chooser by scoring the offers on show and selecting the highest once the
 * think time has passed.
 */
#include "autoplay/AutoPicker.h"

#include "battle/ButtonLearnSkill.h"
#include "battle/PopupLearnSkill.h"
#include "battle/SkillHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/platform/WallClock.h"  // GameData owns one; its header only names it
#include "engine/storage/KeyValueStore.h"
#include "progression/GameData.h"
#include "progression/PlayerTempData.h"

namespace swarmbreak {

int AutoPicker::Preference(const ButtonLearnSkill& offer) {
  const GameData* data = GameData::Exists() ? GameData::Instance() : nullptr;
  const SkillData* skill = data ? data->staticData->skillsData.GetSkill(offer.skillType) : nullptr;
  // Without game data or a catalogue entry the offer scores lowest, yet it can still be picked
  // when nothing better is shown.
  if (!skill) return 0;
  if (skill->evolved) return 4;
  const bool weapon = skill->group == GroupSkill::ACTIVE;
  const bool held = SkillHandle::RunProgress && SkillHandle::RunProgress->GetLevelSkill(offer.skillType) > 0;
  if (weapon && held) return 3;
  if (weapon) return 2;
  return 1;
}

void AutoPicker::AfterRoutines() {
  PopupLearnSkill* popup = WindowUpWhilePaused<PopupLearnSkill>(world_);
  if (!popup) {
    think_.Reset();
    return;
  }
  // Leaves before the think time is asked, so a look does not begin while no pick is due.
  if (popup->pendingPicks() <= 0) return;
  if (!think_.Over(world_.clock().unscaledTime)) return;
  ButtonLearnSkill* best = nullptr;
  for (ButtonLearnSkill* offer : popup->btnSkills)
    if (offer && offer->entity().activeInHierarchy() && offer->skillType != SkillName::NONE &&
        (!best || Preference(*offer) > Preference(*best)))
      best = offer;
  // The chooser may stay up for another pick, which then gets a look of its own.
  think_.Reset();
  if (best) best->Select();
}

}  // namespace swarmbreak
