#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class World;
class Entity;

// Advances every live tween once per frame, after the frame's routines. Slots
// are kept in fixed blocks that never move and are recycled, so steady play
// allocates nothing and a callback may start or kill tweens mid-update.
//
// A tween on an entity stops, silently, as soon as the entity is destroyed or
// returned to its pool. Tweens started during the update (by a completion)
// first advance on the next frame.
class TweenManager : public WorldSystem {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;

  // A new tween of `kind` towards `to`; `target` may be null for a custom
  // tween that belongs to no entity.
  Tween Add(TweenKind kind, Entity* target, float duration, TweenValue to);

  // Kills the tweens that exist now on `target` (or tagged `id`); with
  // `complete` they jump to their final values and call their completions.
  // Returns how many were stopped.
  int Kill(const Entity& target, bool complete = false);
  int Kill(TweenId id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Entity& target) const;
  bool IsTweening(TweenId id) const;
  int liveCount() const { return liveCount_; }

  void AfterRoutines() override;

 private:
  friend class Tween;
  static constexpr uint32_t kBlockSize = 256;
  using Block = std::array<TweenSlot, kBlockSize>;

  TweenSlot* Find(uint32_t index, uint32_t generation);
  TweenSlot& At(uint32_t index) { return (*blocks_[index / kBlockSize])[index % kBlockSize]; }
  const TweenSlot& At(uint32_t index) const { return (*blocks_[index / kBlockSize])[index % kBlockSize]; }
  uint32_t capacity() const { return static_cast<uint32_t>(blocks_.size()) * kBlockSize; }
  uint32_t TakeFreeIndex();
  // The entity the slot animates; null when it has one no longer.
  Entity* TargetOf(const TweenSlot& slot) const;
  bool TargetGone(const TweenSlot& slot) const { return slot.hasTarget && !TargetOf(slot); }
  void Advance(TweenSlot& slot, float unscaledDelta, float scaledDelta);
  void Stop(TweenSlot& slot, bool complete);
  void Free(TweenSlot& slot);
  template <class Match>
  int KillWhere(Match match, bool complete);

  World& world_;
  std::vector<std::unique_ptr<Block>> blocks_;
  // For each slot, the serial of the entity a live tween animates (0 for
  // none): every monster that goes back to its pool kills its tweens, and
  // looking for them here touches a few bytes a slot, not the whole slot.
  std::vector<uint64_t> targetSerials_;
  std::vector<uint32_t> freeIndices_;
  uint64_t nextSerial_ = 0;
  uint64_t pass_ = 0;
  int liveCount_ = 0;
};

}  // namespace engine
