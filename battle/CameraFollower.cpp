#include "battle/CameraFollower.h"

#include "battle/MainCharacter.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace swarmbreak {

void CameraFollower::Fields(engine::FieldList<CameraFollower>&) {}

void CameraFollower::OnEnable() { ViewportSource::SetCurrent(this); }

void CameraFollower::OnDisable() {
  if (ViewportSource::Current() == this) ViewportSource::SetCurrent(nullptr);
}

engine::Vec2 CameraFollower::WorldToViewportPoint(engine::Vec3 world) const {
  const engine::Camera* camera = entity().GetComponent<engine::Camera>();
  return camera ? camera->WorldToViewportPoint(world).xy() : engine::Vec2{0.5f, 0.5f};
}

void CameraFollower::LateUpdate() {
  if (!mainCharacter) {
    // The hero joins the scene with the camera; it is found, and followed from the next frame.
    mainCharacter = world().FindObjectOfType<MainCharacter>();
    return;
  }
  transform().SetPosition2D(mainCharacter->transform().position().xy());
}

}  // namespace swarmbreak
