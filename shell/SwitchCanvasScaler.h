#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Canvas;
}

namespace swarmbreak {

// Fits its screen to the height on a tablet (whose wider aspect would
// otherwise crop the top and bottom) and to the width on a phone.
class SwitchCanvasScaler : public engine::Component {
 public:
  // What decides whether the device is a tablet.
  struct Device {
    engine::Vec2 pixels;  // screen size
    float dpi = 0;
    bool handheldSystem = false;  // Android or iOS
  };
  static constexpr float TabletMinLongSide = 800;
  static constexpr float TabletMinDiagonalInches = 6.5f;

  static void Fields(engine::FieldList<SwitchCanvasScaler>& f);

  static Device CurrentDevice();
  static bool IsTablet(const Device& device);

  void Start() override;

  // Its own canvas, or the one above it.
  engine::Canvas* canvasScaler = nullptr;
};

}  // namespace swarmbreak
