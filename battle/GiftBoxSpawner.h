#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// Drops gift boxes far from the hero at a steady rhythm of the run clock, so
// a boss fight, which holds the clock, holds the boxes too.
class GiftBoxSpawner : public engine::Component {
 public:
  static void Fields(engine::FieldList<GiftBoxSpawner>& f);

  void Update() override;

  engine::EntityRef player;
  engine::TemplateRef prefabBox;
  float MinDistance = 20;  // inner radius of the drop ring
  float MaxDistance = 5;   // width of the drop ring
  int Count = 1;           // boxes per drop
  float TimeInterval = 20;
  float TimeRefresh = 60;  // run clock of the last drop; the first comes after 80 s

 private:
  void SpawnBoxes();
};

}  // namespace swarmbreak
