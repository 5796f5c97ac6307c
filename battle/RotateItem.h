#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Spins a pick-up about the view axis, a fixed number of degrees per frame;
// a random direction can be drawn each time it is spawned.
class RotateItem : public engine::Component {
 public:
  void OnSpawned() override;
  void Update() override;

  static void Fields(engine::FieldList<RotateItem>& f);

  bool isRandomDirect = false;
  bool isRotateLeft = false;
  float speed = 10;  // degrees per frame
  float z = 0;       // current angle
};

}  // namespace swarmbreak
