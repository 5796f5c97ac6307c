#include "battle/RotateItem.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace swarmbreak {

void RotateItem::Fields(engine::FieldList<RotateItem>& f) {
  f.Field("isRandomDirect", &RotateItem::isRandomDirect)
      .Field("isRotateLeft", &RotateItem::isRotateLeft)
      .Field("speed", &RotateItem::speed);
}

void RotateItem::OnSpawned() {
  if (isRandomDirect) isRotateLeft = engine::Random::Range(0, 2) == 0;
}

// Kept within one turn so a gem left lying for a long fight spins as smoothly
// as a fresh one.
void RotateItem::Update() {
  z = std::fmod(z + (isRotateLeft ? speed : -speed), 360.0f);
  transform().SetRotation(z);
}

}  // namespace swarmbreak
