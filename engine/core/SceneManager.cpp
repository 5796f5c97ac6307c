/*
 * Swaps scenes through LoadNow, either at once or from EndOfFrame, which runs due async loads
 * first and a pending LoadScene last, so the latter's scene stays when both fall together.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("Scene is not registered: " + name);
    return;
  }
  if (world_.inFrame())
    pending_ = name;
  else
    LoadNow(name);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<AsyncLoad>();
  load->scene = name;
  if (!Has(name)) {
    Log::Error("Scene is not registered: " + name);
    // This load is never queued: isDone stays false and completed is not called.
    return load;
  }
  async_.push_back(load);
  return load;
}

void SceneManager::EndOfFrame() {
  // Loads asked for during this frame become due at the end of the next one.
  if (!asyncDue_.empty()) {
    // Moved out first, since builders and callbacks may request further loads while this loop
    // runs.
    auto due = std::move(asyncDue_);
    asyncDue_.clear();
    for (auto& load : due) {
      LoadNow(load->scene);
      load->isDone = true;
      if (load->completed) load->completed();
    }
  }
  if (!async_.empty()) {
    asyncDue_ = std::move(async_);
    async_.clear();
  }
  if (!pending_.empty()) {
    std::string name = std::move(pending_);
    pending_.clear();
    LoadNow(name);
  }
}

void SceneManager::LoadNow(const std::string& name) {
  world_.DestroyRootsForSceneLoad();
  // Set before the builder runs, so the builder already sees the new name.
  active_ = name;
  builders_.at(name)(world_);
}

}  // namespace engine
