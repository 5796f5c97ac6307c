/*
 * Keeps one animation per track, advances their times, turns the time passed into event and
 * completion callbacks, and samples the tracks into bone offsets and slot colours. Update splits
 * each track's elapsed span at the loop boundaries and passes the pieces to FireEvents and
 * NotifyComplete. Listeners run in the middle of that walk and may start or clear animations, so
 * every start gets a new serial, and Replaced compares it after callbacks to stop telling about an
 * animation that is gone. Sample changes no playback state and reads whatever times the last
 * update left.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A hitch never makes one update tell more loops than this.
constexpr int kMaxLoopsPerUpdate = 64;
}  // namespace

const std::string& AnimationState::TrackEntry::name() const {
  static const std::string none;
  return animation ? animation->name : none;
}

AnimationState::TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  const RigData::Animation* anim = rig_->FindAnimation(animation);
  if (!anim) {
    std::string key = rig_->name + "/" + std::string(animation);
    // The key joins rig and animation name, so a caller asking for the same missing animation
    // every frame logs it once per AnimationState.
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
      warned_.push_back(key);
      Log::Warning("Rig '" + rig_->name + "' has no animation '" + std::string(animation) + "'");
    }
    return nullptr;
  }
  if (track < 0) return nullptr;
  // Tracks skipped over get empty entries with a null animation, which Update and Sample pass by.
  // Growing the vector can move its entries, so a pointer returned for another track may not
  // outlive this call.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  TrackEntry& e = tracks_[track];
  e = TrackEntry{};
  e.track = track;
  e.animation = anim;
  e.loop = loop;
  // A restart of the same animation also gets a new serial, so Replaced notices it where comparing
  // animation pointers would not.
  e.serial = nextSerial_++;
  // Events at time 0 belong to the first update, so the start is just before it.
  e.time = -1e-6f;
  return &e;
}

AnimationState::TrackEntry* AnimationState::GetCurrent(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].animation ? &tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
  // The blank entry has serial 0, while started animations count from 1, so Replaced reports a
  // cleared track too.
  if (TrackEntry* e = GetCurrent(track)) *e = TrackEntry{};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

bool AnimationState::Replaced(int track, uint32_t serial) const {
  // The size test comes first because a listener may have called ClearTracks, leaving no entry to
  // index.
  return track >= static_cast<int>(tracks_.size()) || tracks_[track].serial != serial;
}

// Maps running time to a time inside the animation. With a duration of 1, a time of 2.5 becomes
// 0.5 when looping and 1 when not; the tiny negative start time becomes 0, and a zero duration
// returns before fmod could divide by it.
float AnimationState::LocalTime(const TrackEntry& e) {
  float d = e.animation->duration;
  float t = std::max(e.time, 0.0f);
  if (d <= 0) return 0;
  if (!e.loop) return std::min(t, d);
  return std::fmod(t, d);
}

void AnimationState::Update(float dt) {
  for (int track = 0; track < static_cast<int>(tracks_.size()); ++track) {
    TrackEntry& e = tracks_[track];
    if (!e.animation || e.finished) continue;
    const uint32_t serial = e.serial;
    const float d = e.animation->duration;
    const float before = e.time;
    e.time += dt * timeScale * e.timeScale;
    const float after = e.time;
    if (d <= 0) {
      // With no length there is no span to walk: the first update passes events at time 0, and a
      // looping entry completes once on every update.
      FireEvents(e, before, 0);
      if (Replaced(track, serial)) continue;
      if (!e.loop) e.finished = true;
      NotifyComplete(tracks_[track]);
      continue;
    }
    // Walk the passed time loop by loop so every event and completion is told
    // in order; a key at 0 belongs to the start of its loop.
    float loopStart = before <= 0 ? 0 : std::floor(before / d) * d;
    // For a looping animation of duration 1 going from 0.9 to 2.2, the passes cover 0.9 to 1, then
    // 0 to 1, then 0 to 0.2, with a completion after each of the first two. Loops beyond the cap
    // go untold, because the next update starts from the already advanced time.
    float from = before - loopStart;
    for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops) {
      float to = after - loopStart;
      if (to < d) {
        FireEvents(tracks_[track], from, to);
        break;
      }
      FireEvents(tracks_[track], from, d);
      if (Replaced(track, serial)) break;
      if (!e.loop) {
        e.finished = true;
        e.time = d;
        NotifyComplete(tracks_[track]);
        break;
      }
      NotifyComplete(tracks_[track]);
      if (Replaced(track, serial)) break;
      loopStart += d;
      // Just under 0, so that an event at 0 passes the strict lower bound in FireEvents on each
      // new loop.
      from = -1e-6f;
    }
  }
}

void AnimationState::FireEvents(TrackEntry& e, float from, float to) {
  const int track = e.track;
  const uint32_t serial = e.serial;
  for (const auto& ev : e.animation->events) {
    // Open below and closed above, so adjoining spans tell an event once: one at 0.3 falls in the
    // span 0.2 to 0.3 and not in 0.3 to 0.4.
    if (ev.time > from && ev.time <= to) {
      NotifyEvent(tracks_[track], ev.name);
      if (Replaced(track, serial)) return;
    }
  }
}

void AnimationState::NotifyComplete(TrackEntry& e) {
  // Copies: a listener may add or remove listeners.
  auto listeners = listeners_;
  const int track = e.track;
  const uint32_t serial = e.serial;
  for (auto& l : listeners) {
    if (!l.complete) continue;
    l.complete(tracks_[track]);
    if (Replaced(track, serial)) return;
  }
}

void AnimationState::NotifyEvent(TrackEntry& e, const std::string& name) {
  // Working on a copy also means that a listener removed during this round is still called in it,
  // and one added waits for the next.
  auto listeners = listeners_;
  const int track = e.track;
  const uint32_t serial = e.serial;
  for (auto& l : listeners) {
    if (!l.event) continue;
    l.event(tracks_[track], name);
    if (Replaced(track, serial)) return;
  }
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
  // Both kinds of listener draw ids from one counter, so RemoveListener needs only the id.
  listeners_.push_back({nextListener_, std::move(listener), nullptr});
  return nextListener_++;
}

int AnimationState::AddEventListener(EventListener listener) {
  listeners_.push_back({nextListener_, nullptr, std::move(listener)});
  return nextListener_++;
}

void AnimationState::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AnimationState::Sample(std::vector<BonePose>& bones, std::vector<Color>& slotColors,
                            std::vector<bool>& slotKeyed) const {
  bones.assign(rig_->bones.size(), BonePose{});
  slotColors.resize(rig_->slots.size());
  for (size_t i = 0; i < rig_->slots.size(); ++i) slotColors[i] = rig_->slots[i].color;
  slotKeyed.assign(rig_->slots.size(), false);
  auto lerp2 = [](Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); };
  auto lerp1 = [](float a, float b, float t) { return a + (b - a) * t; };
  auto lerpC = [](Color a, Color b, float t) { return Color::Lerp(a, b, t); };
  // Higher tracks are applied over lower ones.
  for (const TrackEntry& e : tracks_) {
    if (!e.animation) continue;
    float t = LocalTime(e);
    for (const auto& line : e.animation->bones) {
      BonePose& p = bones[line.bone];
      p.keyed = true;
      // The value so far is the fallback, so a channel without keys keeps what lower tracks gave
      // it, while a keyed channel replaces that value instead of adding to it.
      p.position = SampleKeys(line.translate, t, p.position, lerp2);
      p.rotation = SampleKeys(line.rotate, t, p.rotation, lerp1);
      p.scale = SampleKeys(line.scale, t, p.scale, lerp2);
    }
    for (const auto& line : e.animation->slots) {
      slotColors[line.slot] = SampleKeys(line.color, t, slotColors[line.slot], lerpC);
      slotKeyed[line.slot] = true;
    }
  }
}

}  // namespace engine
