/*
 * Adds up the time since enabling and, when the frame it lands on changes, passes that frame's
 * name to the SpriteRenderer, which keeps its cached sprite in between.
 */
#include "engine/render/SpriteFlipbook.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderComponents.h"

namespace engine {

void SpriteFlipbook::OnEnable() {
  renderer_ = entity().GetComponent<SpriteRenderer>();
  time_ = 0;
  shown_ = -1;
}

void SpriteFlipbook::Update() {
  if (!renderer_ || frames.empty()) return;
  time_ += Time::deltaTime();
  // With 3 frames at 4 a second, 1.3 s gives 5, and 5 % 3 shows frame 2.
  const int frame = static_cast<int>(time_ * framesPerSecond) % static_cast<int>(frames.size());
  if (frame == shown_) return;
  shown_ = frame;
  renderer_->SetSprite(frames[frame].name);
}

void SpriteFlipbook::Fields(FieldList<SpriteFlipbook>& f) {
  f.Field("frames", &SpriteFlipbook::frames).Field("framesPerSecond", &SpriteFlipbook::framesPerSecond);
}

}  // namespace engine
