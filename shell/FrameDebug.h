#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Label;
class World;
}  // namespace engine

namespace swarmbreak {

// The frames per second in a corner of the screen, for a tester watching a
// crowded battle; the program shows it when asked with --fps.
class FrameDebug : public engine::Component {
 public:
  static constexpr std::string_view TypeName = "FrameDebug";

  // A label over every scene in the top left corner, with its FrameDebug.
  static FrameDebug* Show(engine::World& world);

  void Update() override;

  engine::Label* tmp = nullptr;
  float refreshTime = 0;
  // Seconds of game time between two readings, so the figure can be read.
  float deltaTime = 0.5f;
};

}  // namespace swarmbreak
