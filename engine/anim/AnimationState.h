#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RigData.h"

namespace engine {

// Which animation plays on each track of a rig, how far it has got, and who
// wants to hear when it completes or passes a named event.
class AnimationState {
 public:
  struct TrackEntry {
    int track = 0;
    const RigData::Animation* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    float time = 0;     // seconds since the animation started on this track
    bool finished = false;
    uint32_t serial = 0;
    const std::string& name() const;
  };
  using CompleteListener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const std::string& event)>;

  explicit AnimationState(const RigData& rig) : rig_(&rig) {}

  // Starts `animation` on `track` from its beginning; unknown names are
  // logged once and leave the track as it was.
  TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  TrackEntry* GetCurrent(int track);
  void ClearTrack(int track);
  void ClearTracks();

  float timeScale = 1;

  // Advances every track by dt (times both time scales) and tells listeners
  // of the events passed and of completed loops or endings.
  void Update(float dt);

  int AddCompleteListener(CompleteListener listener);
  int AddEventListener(EventListener listener);
  void RemoveListener(int id);

  // The pose of the tracks at their current times: each bone's offset from
  // its setup pose and each slot's colour, for the bones and slots keyed.
  struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool keyed = false;
  };
  void Sample(std::vector<BonePose>& bones, std::vector<Color>& slotColors, std::vector<bool>& slotKeyed) const;

 private:
  static float LocalTime(const TrackEntry& e);
  void FireEvents(TrackEntry& e, float from, float to);
  bool Replaced(int track, uint32_t serial) const;
  void NotifyComplete(TrackEntry& e);
  void NotifyEvent(TrackEntry& e, const std::string& name);

  const RigData* rig_;
  std::vector<TrackEntry> tracks_;
  uint32_t nextSerial_ = 1;
  struct Listener {
    int id;
    CompleteListener complete;
    EventListener event;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
  std::vector<std::string> warned_;
};

}  // namespace engine
