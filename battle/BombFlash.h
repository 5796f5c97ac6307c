#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Fades the screen flash on its entity out and then removes the entity: the
// bomb's flash is made fresh for every bomb and cleans up after itself.
class BombFlash : public engine::Component {
 public:
  static void Fields(engine::FieldList<BombFlash>& f);

  void OnEnable() override;

  float duration = 0.3f;  // seconds of real time from full white to gone

 private:
  engine::Routine FadeOut();
};

}  // namespace swarmbreak
