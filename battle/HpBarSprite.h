#pragma once
#include <climits>

#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Transform;
}

namespace swarmbreak {

class IAlive;

// The small hit-point bar under a unit: its fill is as wide as the share of
// hit points left, redrawn only when the hit points change.
class HpBarSprite : public engine::Component {
 public:
  void Follow(const IAlive& unit) { unit_ = &unit; }
  void Update() override;

  static void Fields(engine::FieldList<HpBarSprite>& f);

  engine::Transform* fill = nullptr;  // scaled horizontally from its left end

 private:
  const IAlive* unit_ = nullptr;
  int drawnHp_ = INT_MIN;
  int drawnHpMax_ = INT_MIN;
};

}  // namespace swarmbreak
