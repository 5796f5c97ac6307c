#pragma once
#include "enemies/BossCharacter.h"

namespace swarmbreak {

// A boss whose hit points come from the chapter's boss record and whose speed
// is its own scaled by the record's factor.
class ThorBoss : public BossCharacter {
 public:
  void OnSpawned() override;
  void OnCreate() override;
  static void Fields(engine::FieldList<ThorBoss>& f) { f.Include<BossCharacter>(); }
};

}  // namespace swarmbreak
