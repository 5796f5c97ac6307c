#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

class HpBarSprite;

// Puts a hit-point bar under the unit on its entity when that entity starts.
class ShowerHpBar : public engine::Component {
 public:
  void Start() override;

  static void Fields(engine::FieldList<ShowerHpBar>& f);

  engine::TemplateRef prefabHpBar{"Props/HpBar"};
  float marginY = -1;  // the bar stands at the unit + (1, 1, 1) × marginY + (1, 0, 0) × marginX
  float marginX = 0;
  HpBarSprite* bar = nullptr;
};

}  // namespace swarmbreak
