#include "shell/Tutorial.h"

#include "engine/storage/KeyValueStore.h"
#include "shell/TutorialLevel.h"

namespace swarmbreak {
namespace {
engine::KeyValueStore*& Store() {
  static engine::KeyValueStore* store = nullptr;
  return store;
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
  SetProgressTut(1);
}

}  // namespace swarmbreak
