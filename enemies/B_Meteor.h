#pragma once
#include "enemies/EnemyBehavior.h"

namespace swarmbreak {

// Meteors fall on random points of the view, each shown by a mark first; the
// boss may leave the fight while it calls them ("start" .. "end").
class B_Meteor : public EnemyBehavior {
 public:
  void Select(Report action) override;
  void StartLongAction() override;
  void EndLongAction() override;
  void ShortAction() override;
  void AnimationState_End() override { FinishBehavior(); }

  static void Fields(engine::FieldList<B_Meteor>& f);

  bool isInvisible = false;
  int countPerCall = 1;
  engine::TemplateRef prefabBullet;
  engine::TemplateRef prefabMark;
  float timeMark = 0.4f;
};

}  // namespace swarmbreak
