#pragma once
#include <string_view>

#include "battle/ViewArea.h"
#include "common/Singleton.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

class MainCharacter;

// The battle camera: it stays centred on the hero, without smoothing, lead or
// bounds, after everything has moved in the frame. The arena has no walls.
class CameraFollower : public Singleton<CameraFollower> {
 public:
  static constexpr std::string_view TypeName = "CameraFollower";
  // Half the width and half the height of what the camera shows.
  static constexpr float x = ViewArea::x;
  static constexpr float y = ViewArea::y;

  void LateUpdate() override;

  static void Fields(engine::FieldList<CameraFollower>& f);

  MainCharacter* mainCharacter = nullptr;
};

}  // namespace swarmbreak
