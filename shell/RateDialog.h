#pragma once
#include <functional>

#include "engine/platform/RatePrompt.h"

namespace engine {
class Entity;
class World;
}  // namespace engine

namespace swarmbreak {

// The desktop's "rate the game" prompt: a small dialog over every screen
// with "Rate now", "Later" and "No thanks". A tap answers and closes it.
class RateDialog {
 public:
  static void Open(engine::World& world, std::function<void(engine::RateAnswer)> answer);

 private:
  static void AddButton(engine::World& world, engine::Entity* panel, const char* term, float y,
                        engine::RateAnswer given, engine::Entity* dialog,
                        const std::function<void(engine::RateAnswer)>& answer);
};

}  // namespace swarmbreak
