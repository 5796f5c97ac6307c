/*
 * Creates, advances and recycles the tweens of one world. Add takes an index from the free list
 * and resets its slot, AfterRoutines advances the slots that are due, and a tween that finishes,
 * is stopped or loses its target goes through Free, which returns the index. Readers, writers and
 * completions may start or stop tweens along the way, so the generation is checked after Begin and
 * Apply before the slot is used again.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Add(TweenKind kind, Entity* target, float duration, TweenValue to) {
  const uint32_t index = TakeFreeIndex();
  TweenSlot& s = At(index);
  // The id, waypoints and callbacks are not reset here, because Release cleared them when the slot
  // was last freed.
  s.live = true;
  s.serial = nextSerial_++;
  // pass_ rises at the start of AfterRoutines, so a tween added during pass 5 or just after it
  // gets 6 and first advances then.
  s.firstPass = pass_ + 1;
  s.hasTarget = target != nullptr;
  s.target = target ? target->ref() : EntityRef{};
  s.kind = kind;
  s.duration = duration;
  s.delay = 0;
  s.elapsed = 0;
  s.loops = 1;
  s.loopType = LoopType::Restart;
  s.ease = kDefaultEase;
  s.unscaled = false;
  s.started = false;
  s.from = {};
  s.to = to;
  s.jumpPower = 0;
  s.jumpCount = 1;
  s.vibrato = 10;
  s.elasticity = 1;
  s.pathType = PathType::Linear;
  targetSerials_[index] = s.target.serial;
  ++liveCount_;
  return Tween(*this, index, s.generation);
}

uint32_t TweenManager::TakeFreeIndex() {
  if (freeIndices_.empty()) {
    const uint32_t first = capacity();
    blocks_.push_back(std::make_unique<Block>());
    // Room for every index, so freeing never grows the list mid-game.
    freeIndices_.reserve(capacity());
    targetSerials_.resize(capacity(), 0);
    // Pushed from high to low so that pop_back hands out the lowest new index first.
    for (uint32_t i = capacity(); i > first; --i) {
      At(i - 1).index = i - 1;
      freeIndices_.push_back(i - 1);
    }
  }
  const uint32_t index = freeIndices_.back();
  freeIndices_.pop_back();
  return index;
}

TweenSlot* TweenManager::Find(uint32_t index, uint32_t generation) {
  if (index >= capacity()) return nullptr;
  TweenSlot& s = At(index);
  return s.live && s.generation == generation ? &s : nullptr;
}

Entity* TweenManager::TargetOf(const TweenSlot& slot) const {
  return slot.hasTarget ? world_.Resolve(slot.target) : nullptr;
}

void TweenManager::AfterRoutines() {
  ++pass_;
  const Clock& clock = world_.clock();
  // Blocks only ever get added, and the new ones hold only tweens born in
  // this pass, which wait for the next one anyway.
  const uint32_t end = capacity();
  for (uint32_t i = 0; i < end; ++i) {
    TweenSlot& s = At(i);
    if (s.live && s.firstPass <= pass_) Advance(s, clock.unscaledDeltaTime, clock.deltaTime);
  }
}

void TweenManager::Advance(TweenSlot& s, float unscaledDelta, float scaledDelta) {
  Entity* target = TargetOf(s);
  if (s.hasTarget && !target) {
    Free(s);
    return;
  }
  s.elapsed += s.unscaled ? unscaledDelta : scaledDelta;
  if (s.elapsed < s.delay) return;
  const uint32_t generation = s.generation;
  if (!s.started) {
    s.Begin(target);
    if (!s.live || s.generation != generation) return;  // a reader stopped it
  }
  const TweenProgress progress = s.ProgressNow();
  s.Apply(target, s.ValueAt(progress));
  // A writer may have killed this tween and a new one may already live in the slot, so live alone
  // is not enough.
  if (!progress.finished || !s.live || s.generation != generation) return;
  // Moved out first because Free resets it. Freeing before the call lets the callback reuse the
  // slot and see its own tween as ended.
  TweenCallback done = std::move(s.onComplete);
  Free(s);
  if (done) done();
}

void TweenManager::Stop(TweenSlot& s, bool complete) {
  if (!complete || TargetGone(s)) {
    Free(s);
    return;
  }
  Entity* target = TargetOf(s);
  const uint32_t generation = s.generation;
  // A tween stopped during its delay has no start value or route yet, and the final value may
  // depend on them.
  if (!s.started) s.Begin(target);
  // The end depends on the loops: a Yoyo tween with 2 loops finishes back at its start value.
  if (s.live && s.generation == generation) s.Apply(target, s.ValueAt(s.EndOfPlay()));
  if (!s.live || s.generation != generation) return;
  TweenCallback done = std::move(s.onComplete);
  Free(s);
  if (done) done();
}

void TweenManager::Free(TweenSlot& s) {
  // Call once per live slot: a second call would list the index twice and give two tweens one
  // slot.
  s.Release();
  targetSerials_[s.index] = 0;
  freeIndices_.push_back(s.index);
  --liveCount_;
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  // Only tweens that exist now: those that completions start are left alone.
  const uint64_t bornBefore = nextSerial_;
  const uint32_t end = capacity();
  int stopped = 0;
  for (uint32_t i = 0; i < end; ++i) {
    TweenSlot& s = At(i);
    if (!s.live || s.serial >= bornBefore || !match(s)) continue;
    Stop(s, complete);
    ++stopped;
  }
  return stopped;
}

int TweenManager::Kill(const Entity& target, bool complete) {
  const EntityRef ref = target.ref();
  // Only tweens that exist now: those that completions start are left alone.
  const uint64_t bornBefore = nextSerial_;
  int stopped = 0;
  // Uses an index, not an iterator, because a completion run by Stop may add tweens and grow
  // targetSerials_.
  for (uint32_t i = 0; i < targetSerials_.size(); ++i) {
    if (targetSerials_[i] != ref.serial) continue;
    TweenSlot& s = At(i);
    if (!s.live || !s.hasTarget || s.serial >= bornBefore || s.target != ref) continue;
    Stop(s, complete);
    ++stopped;
  }
  return stopped;
}

int TweenManager::Kill(TweenId id, bool complete) {
  // Untagged tweens hold the empty id, so without this check an empty id would stop them all.
  if (id.empty()) return 0;
  return KillWhere([id](const TweenSlot& s) { return s.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const TweenSlot&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Entity& target) const {
  const EntityRef ref = target.ref();
  for (uint32_t i = 0; i < targetSerials_.size(); ++i) {
    if (targetSerials_[i] != ref.serial) continue;
    const TweenSlot& s = At(i);
    if (s.live && s.hasTarget && s.target == ref) return true;
  }
  return false;
}

bool TweenManager::IsTweening(TweenId id) const {
  if (id.empty()) return false;
  for (uint32_t i = 0; i < capacity(); ++i) {
    const TweenSlot& s = At(i);
    // A tween whose target has gone stays live until the next update frees it, so it is not
    // counted here.
    if (s.live && s.id == id && !TargetGone(s)) return true;
  }
  return false;
}

}  // namespace engine
