#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"

namespace engine {

class BindContext;

// A skeletal rig as authored: bones in a tree, slots that hang sprites on
// bones in draw order, and named animations keyed over time.
//   {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.3]}],
//    "slots": [{"name": "body", "bone": "body", "sprite": "hero_body"}],
//    "animations": {"idle": {"duration": 1, "loop": true,
//        "bones": {"body": {"translate": [{"time": 0, "value": [0, 0]}, ...],
//                           "rotate": [{"time": 0, "value": 5}], "scale": [...]}},
//        "slots": {"body": {"color": [{"time": 0, "value": "#ffffff"}]}},
//        "events": [{"time": 0.3, "name": "fire"}]}}}
struct RigData {
  struct Bone {
    std::string name;
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  struct Slot {
    std::string name;
    int bone = 0;
    std::string sprite;
    Color color;
  };
  template <class V>
  struct Key {
    float time = 0;
    V value{};
  };
  struct BoneTimeline {
    int bone = 0;
    std::vector<Key<Vec2>> translate;  // offset from the setup position
    std::vector<Key<float>> rotate;    // degrees added to the setup rotation
    std::vector<Key<Vec2>> scale;      // factor on the setup scale
  };
  struct SlotTimeline {
    int slot = 0;
    std::vector<Key<Color>> color;
  };
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<Event> events;  // by time
  };

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Animation> animations;

  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  const Animation* FindAnimation(std::string_view animation) const;

  // Reads a rig; faults (unknown bone, bad key, ...) go to ctx.
  static RigData Parse(std::string name, const nlohmann::json& json, BindContext& ctx);
};

// Linear interpolation between the keys around `time` (held at the ends).
template <class V, class Mix>
V SampleKeys(const std::vector<RigData::Key<V>>& keys, float time, V fallback, Mix mix) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float t = (time - a.time) / (b.time - a.time);
      return mix(a.value, b.value, t);
    }
  }
  return keys.back().value;
}

}  // namespace engine
