#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Walks its entity round a circle and turns its picture to face the way it
// goes: the showcase's stand-in for a steered hero and chasing monsters.
class ShowcaseWalker : public engine::Component {
 public:
  engine::Vec2 centre;
  float radius = 1.5f;
  float degreesPerSecond = 40;
  float startDegrees = 0;

  void OnEnable() override;
  void Update() override;
  static void Fields(engine::FieldList<ShowcaseWalker>& f);

 private:
  void Face(float dx);
  float degrees_ = 0;
};

// Bobs its entity up and down forever, as pick-ups do on the floor.
class ShowcaseBob : public engine::Component {
 public:
  float height = 0.12f;
  float period = 0.8f;

  void Start() override;
  static void Fields(engine::FieldList<ShowcaseBob>& f);
};

// Pops a rising, fading damage number above its entity every `interval` s.
class ShowcaseNumbers : public engine::Component {
 public:
  float interval = 0.7f;

  void Start() override;
  static void Fields(engine::FieldList<ShowcaseNumbers>& f);

 private:
  engine::Routine PopForever();
};

void RegisterShowcaseComponents();

}  // namespace swarmbreak
