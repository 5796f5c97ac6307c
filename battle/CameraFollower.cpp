#include "battle/CameraFollower.h"

#include "battle/MainCharacter.h"
#include "engine/core/Transform.h"

namespace swarmbreak {

void CameraFollower::Fields(engine::FieldList<CameraFollower>&) {}

void CameraFollower::LateUpdate() {
  if (!mainCharacter) {
    // The hero joins the scene with the camera; it is found, and followed from the next frame.
    mainCharacter = world().FindObjectOfType<MainCharacter>();
    return;
  }
  transform().SetPosition2D(mainCharacter->transform().position().xy());
}

}  // namespace swarmbreak
