#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class LineRenderer;
}

namespace swarmbreak {

// A yoyo's string: a line from the hero to the yoyo, redrawn every frame.
class BulletYoyo : public engine::Component {
 public:
  void LateUpdate() override;

  static void Fields(engine::FieldList<BulletYoyo>& f);

  engine::LineRenderer* line = nullptr;
};

}  // namespace swarmbreak
