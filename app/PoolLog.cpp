/*
 * Writes a text table: a header line, then one row for each whole second of game time. Open must
 * have succeeded before Render writes anything. Header and rows walk the same kPools array, which
 * keeps the columns aligned.
 */
#include "app/PoolLog.h"

#include <string_view>

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"

namespace swarmbreak {
namespace {

constexpr std::string_view kPools[] = {
    StringConst::POOL_OPPONENT_NAME, StringConst::POOL_BULLET_NAME, StringConst::POOL_MONSTER_BULLET_NAME,
    StringConst::POOL_EXP_NAME,      StringConst::POOL_ITEM_NAME,   StringConst::POOL_FX_NAME,
    StringConst::POOL_PROPS_NAME,    StringConst::POOL_ENVIRONMENT_NAME};

}  // namespace

PoolLog::~PoolLog() {
  if (file_) std::fclose(file_);
}

bool PoolLog::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    engine::Log::Error("Cannot write the pool log: " + path);
    return false;
  }
  WriteHeader();
  return true;
}

void PoolLog::WriteHeader() {
  std::fputs("seconds entities", file_);
  for (std::string_view pool : kPools)
    std::fprintf(file_, " %.*s.spawned %.*s.idle", static_cast<int>(pool.size()), pool.data(),
                 static_cast<int>(pool.size()), pool.data());
  std::fputc('\n', file_);
}

void PoolLog::Render() {
  // At most one row is written per call. If time jumps to 3.5 while row 1 is due, rows 1, 2 and 3
  // follow on three successive frames.
  if (!file_ || world_.clock().time < static_cast<double>(nextSecond_)) return;
  std::fprintf(file_, "%ld %d", nextSecond_, world_.entityCount());
  auto& pools = world_.System<engine::PoolManager>();
  for (std::string_view name : kPools) {
    const engine::Pool* pool = pools.Find(name);
    // A pool that is not found still writes two zeros, so later columns keep their place.
    std::fprintf(file_, " %zu %d", pool ? pool->spawned().size() : 0, pool ? pool->idleCount() : 0);
  }
  std::fputc('\n', file_);
  std::fflush(file_);
  ++nextSecond_;
}

}  // namespace swarmbreak
