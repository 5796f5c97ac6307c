#pragma once
#include <cstdio>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Writes, every frame, one checksum of the hero's and every monster's
// position, so two runs can be compared frame by frame.
class PositionLog : public engine::WorldSystem {
 public:
  explicit PositionLog(engine::World& world) : world_(world) {}
  ~PositionLog() override;
  bool Open(const std::string& path);
  int order() const override { return 1000; }
  void Render() override;

 private:
  engine::World& world_;
  std::FILE* file_ = nullptr;
};

}  // namespace swarmbreak
