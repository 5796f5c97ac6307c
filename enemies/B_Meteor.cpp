/*
 * Drops meteors on random points of the view at each short action, and can hide the boss between
 * the start and end of the long action. Select plays the animation whose events drive these steps.
 */
#include "enemies/B_Meteor.h"

#include "battle/ViewArea.h"
#include "enemies/ICanInvisible.h"

namespace swarmbreak {

void B_Meteor::Fields(engine::FieldList<B_Meteor>& f) {
  f.Include<EnemyBehavior>()
      .Field("isInvisible", &B_Meteor::isInvisible)
      .Field("countPerCall", &B_Meteor::countPerCall)
      .Field("prefabBullet", &B_Meteor::prefabBullet)
      .Field("prefabMark", &B_Meteor::prefabMark)
      .Field("timeMark", &B_Meteor::timeMark);
}

void B_Meteor::Select(Report report) {
  EnemyBehavior::Select(std::move(report));
  PlayAnim(false);
  // Undoes a hide left over from a run that ended before EndLongAction.
  if (canInvisible) canInvisible->SetVisible(true);
}

void B_Meteor::StartLongAction() {
  if (isInvisible && canInvisible) canInvisible->SetVisible(false);
}

void B_Meteor::EndLongAction() {
  if (isInvisible && canInvisible) canInvisible->SetVisible(true);
}

void B_Meteor::ShortAction() {
  for (int i = 0; i < countPerCall; ++i) {
    const engine::Vec3 at = ViewArea::RandomInsideCam(HeroPosition());
    // Mark and bullet start together at one point; without a mark the bullet is still spawned.
    if (engine::Entity* mark = SpawnFromPool(prefabMark, at, 0)) ReturnLater(*mark, timeMark);
    SpawnFromPool(prefabBullet, at, 0);
  }
}

}  // namespace swarmbreak
