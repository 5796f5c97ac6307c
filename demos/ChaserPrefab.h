#pragma once
#include <string>

#include "engine/core/Prefab.h"

namespace swarmbreak {

// The test arena's monster template, built in code until templates load.
class ChaserPrefab : public engine::Prefab {
 public:
  const std::string& name() const override { return name_; }
  engine::Entity* Instantiate(engine::World& world, engine::Entity* parent = nullptr) const override;

 private:
  std::string name_ = "Chaser";
};

}  // namespace swarmbreak
