/*
 * Writes one line a frame: the frame number and a checksum in 16 hexadecimal digits, chained from
 * the hero to the spawned opponents.
 */
#include "app/PositionLog.h"

#include <cinttypes>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/PositionChecksum.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {

PositionLog::~PositionLog() {
  if (file_) std::fclose(file_);
}

bool PositionLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) engine::Log::Error("Cannot write the position log: " + path);
  return file_ != nullptr;
}

void PositionLog::Render() {
  if (!file_) return;
  engine::Entity* hero = world_.FindWithTag("Player");
  uint64_t sum = hero ? engine::PositionChecksum({&hero, 1}) : 0;
  // The hero's sum seeds this one, so both end up in one number; without a hero the seed is 0.
  sum = engine::PositionChecksum(world_.System<engine::PoolManager>().Spawned("Opponent"), sum);
  std::fprintf(file_, "%" PRId64 " %016" PRIx64 "\n", world_.clock().frameCount, sum);
}

}  // namespace swarmbreak
