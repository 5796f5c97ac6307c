/*
 * Builds a small canvas and label in code, then rewrites the label from Update with the rate of a
 * single frame, not an average. A frame of 0.02 seconds reads as 50.
 */
#include "shell/FrameDebug.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace swarmbreak {
namespace {
// Sorting order meant to put this canvas above the others.
constexpr int kOverEverything = 1000;
}  // namespace

FrameDebug* FrameDebug::Show(engine::World& world) {
  engine::Entity* screen = world.CreateEntity("FrameDebug");
  screen->SetSurvivesSceneLoad(true);
  engine::RectTransform::Of(*screen);
  screen->AddComponent<engine::Canvas>()->sortingOrder = kOverEverything;
  engine::Entity* text = world.CreateEntity("Fps", screen);
  engine::Label* label = text->AddComponent<engine::Label>();
  label->fontSize = 36;
  label->alignment = engine::TextAnchor::UpperLeft;
  label->color = {1, 1, 0.4f, 1};
  engine::RectTransform& rect = engine::RectTransform::Of(*text);
  // Anchor and pivot both sit in the upper left corner, so the position below means 24 units in
  // and 24 down from it.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.pivot = {0, 1};
  rect.anchoredPosition = {24, -24};
  rect.sizeDelta = {200, 50};
  FrameDebug* debug = screen->AddComponent<FrameDebug>();
  debug->tmp = label;
  return debug;
}

void FrameDebug::Update() {
  const float now = engine::Time::time();
  const float frame = engine::Time::unscaledDeltaTime();
  // The gap is measured in game time, so the figure stands still while that clock is stopped. A
  // frame of zero length is skipped because it would divide by zero.
  if (now - refreshTime <= deltaTime || frame <= 0 || !tmp) return;
  // nearbyint rounds halves to the even neighbour in the default mode.
  tmp->SetText(std::to_string(static_cast<long>(std::nearbyint(1.0 / frame))));
  refreshTime = now;
}

}  // namespace swarmbreak
