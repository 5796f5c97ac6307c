#pragma once
#include "demos/ChaserPrefab.h"
#include "engine/core/Component.h"

namespace swarmbreak {

// Keeps the arena full: tops the "Opponent" pool up to `count` chasers on a
// ring 4 to 9 units around the hero.
class ArenaSpawner : public engine::Component {
 public:
  explicit ArenaSpawner(int count) : count_(count) {}
  void Update() override;

 private:
  ChaserPrefab chaser_;
  int count_;
};

}  // namespace swarmbreak
