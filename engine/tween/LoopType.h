#pragma once

namespace engine {

// How a looping tween plays each loop after the first.
enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // every other loop plays back to the start value
  Incremental,  // every loop carries on from where the last one ended
};

}  // namespace engine
