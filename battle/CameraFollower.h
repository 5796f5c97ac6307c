#pragma once
#include <string_view>

#include "battle/ViewArea.h"
#include "common/Singleton.h"
#include "common/ViewportSource.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

class MainCharacter;

// The battle camera: it stays centred on the hero, without smoothing, lead or
// bounds, after everything has moved in the frame. The arena has no walls.
// While enabled it tells shots where the screen's edges are.
class CameraFollower : public Singleton<CameraFollower>, public ViewportSource {
 public:
  static constexpr std::string_view TypeName = "CameraFollower";
  // Half the width and half the height of what the camera shows.
  static constexpr float x = ViewArea::x;
  static constexpr float y = ViewArea::y;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // Through the camera on the same entity; the centre of the view without one.
  engine::Vec2 WorldToViewportPoint(engine::Vec3 world) const override;

  static void Fields(engine::FieldList<CameraFollower>& f);

  MainCharacter* mainCharacter = nullptr;
};

}  // namespace swarmbreak
