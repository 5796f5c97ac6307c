#pragma once
#include <cstdio>
#include <string>

#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace swarmbreak {

// Writes, once every second of game time, how many instances each of the
// game's pools holds (out in the world and waiting) and how many entities the
// world has, so a long run can show that nothing piles up.
class PoolLog : public engine::WorldSystem {
 public:
  explicit PoolLog(engine::World& world) : world_(world) {}
  ~PoolLog() override;
  bool Open(const std::string& path);
  int order() const override { return 1000; }
  void Render() override;

 private:
  void WriteHeader();

  engine::World& world_;
  std::FILE* file_ = nullptr;
  long nextSecond_ = 0;
};

}  // namespace swarmbreak
