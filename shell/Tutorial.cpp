/*
 * Shows the first tutorial level once and tells other screens whether to hold back for it. Start
 * works only while the stored progress is 0, then moves it to 1; from there InTheWay depends on
 * the level that Start left in ShownLevel, for as long as its entity is active.
 */
#include "shell/Tutorial.h"

#include "engine/core/Entity.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/TutorialLevel.h"

namespace swarmbreak {
namespace {
engine::KeyValueStore*& Store() {
  static engine::KeyValueStore* store = nullptr;
  return store;
}

// The level on screen, until its tutorial leaves with its scene.
TutorialLevel*& ShownLevel() {
  static TutorialLevel* level = nullptr;
  return level;
}
}  // namespace

void Tutorial::Fields(engine::FieldList<Tutorial>& f) { f.Field("tutLevels", &Tutorial::tutLevels); }

void Tutorial::UseStore(engine::KeyValueStore* store) { Store() = store; }

int Tutorial::ProgressTut() { return Store() ? static_cast<int>(Store()->GetInt(kProgressKey, 0)) : 0; }

void Tutorial::SetProgressTut(int progress) {
  if (!Store()) return;
  Store()->SetInt(kProgressKey, progress);
  Store()->Commit();
}

void Tutorial::Start() {
  if (!Store() || ProgressTut() != 0 || tutLevels.empty() || !tutLevels.front()) return;
  tutLevels.front()->Show({});
  ShownLevel() = tutLevels.front();
  SetProgressTut(1);
}

// Drops the shared pointer with its scene, so InTheWay does not ask a destroyed level for its
// entity.
void Tutorial::OnDestroy() {
  for (TutorialLevel* level : tutLevels)
    if (level == ShownLevel()) ShownLevel() = nullptr;
}

bool Tutorial::InTheWay() {
  if (!Store()) return false;
  if (ProgressTut() == 0) return true;
  const TutorialLevel* level = ShownLevel();
  return level && level->entity().activeInHierarchy();
}

}  // namespace swarmbreak
