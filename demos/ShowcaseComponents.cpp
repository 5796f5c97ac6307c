/*
 * Moves the showcase's entities with three independent components, which templates can name once
 * they are registered. The walker computes its place anew each Update, the bob hands an endless
 * tween over at Start, and the numbers run a coroutine that spawns from a pool and leaves the
 * motion to tweens.
 */
#include "demos/ShowcaseComponents.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

// Enabling puts the walker back at its authored angle, so it does not go on from where it stopped.
void ShowcaseWalker::OnEnable() { degrees_ = startDegrees; }

void ShowcaseWalker::Update() {
  // The change in cosine has the sign of the step in x: from 90 to 91 degrees it falls from 0 to
  // about -0.017, so the walker faces left.
  const float before = std::cos(degrees_ * engine::kDegToRad);
  degrees_ += degreesPerSecond * engine::Time::deltaTime();
  const engine::Vec2 at = centre + engine::Vec2::FromAngle(degrees_) * radius;
  transform().SetPosition2D(at);
  Face(std::cos(degrees_ * engine::kDegToRad) - before);
}

// The art faces left: flipped when walking right.
void ShowcaseWalker::Face(float dx) {
  if (dx == 0) return;
  if (auto* rig = entity().GetComponent<engine::SkeletonAnimation>()) rig->flipX = dx > 0;
  if (auto* sprite = entity().GetComponent<engine::SpriteRenderer>()) sprite->flipX = dx > 0;
}

void ShowcaseWalker::Fields(engine::FieldList<ShowcaseWalker>& f) {
  f.Field("centre", &ShowcaseWalker::centre)
      .Field("radius", &ShowcaseWalker::radius)
      .Field("degreesPerSecond", &ShowcaseWalker::degreesPerSecond)
      .Field("startDegrees", &ShowcaseWalker::startDegrees);
}

void ShowcaseBob::Start() {
  engine::Vec3 rest = transform().localPosition();
  // One leg takes half the period: 0.8 s means 0.4 s up and 0.4 s down, and -1 loops without end.
  engine::Tweens::MoveLocal(transform(), rest + engine::Vec3(0, height, 0), period * 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void ShowcaseBob::Fields(engine::FieldList<ShowcaseBob>& f) {
  f.Field("height", &ShowcaseBob::height).Field("period", &ShowcaseBob::period);
}

void ShowcaseNumbers::Start() { StartRoutine(PopForever()); }

engine::Routine ShowcaseNumbers::PopForever() {
  const engine::Template* number = engine::TemplateLibrary::Instance().Load("Showcase/DamageNumber");
  if (!number) co_return;
  auto& pools = world().System<engine::PoolManager>();
  for (;;) {
    co_await engine::WaitSeconds(interval);
    const engine::Vec3 at = transform().position() + engine::Vec3(engine::Random::Range(-0.4f, 0.4f), 0.6f, 0);
    engine::Entity* pop = pools.Spawn("Props", *number, at, 0);
    auto* text = pop->GetComponent<engine::TextRenderer>();
    if (!text) continue;
    // A reused number still has the text, alpha and scale of its last use, so all three are set
    // before the tweens start.
    text->SetText(std::to_string(engine::Random::Range(8, 120)));
    text->SetAlpha(1);
    pop->transform().SetLocalScale(engine::Vec3::One());
    engine::Tweens::PunchScale(pop->transform(), {0.6f, 0.6f, 0}, 0.25f, 6);
    engine::Tweens::Move(pop->transform(), at + engine::Vec3(0, 0.8f, 0), 0.7f).SetEase(engine::Ease::OutCubic);
    // The fade runs from 0.45 s to 0.75 s and the rise ends at 0.7 s, both before the entity
    // returns to the pool at 0.8 s.
    engine::Tweens::To(pop, [text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, 0, 0.3f)
        .SetDelay(0.45f);
    pools.Despawn(*pop, 0.8f);
  }
}

void ShowcaseNumbers::Fields(engine::FieldList<ShowcaseNumbers>& f) {
  f.Field("interval", &ShowcaseNumbers::interval);
}

void RegisterShowcaseComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Add<ShowcaseWalker>("ShowcaseWalker");
  registry.Add<ShowcaseBob>("ShowcaseBob");
  registry.Add<ShowcaseNumbers>("ShowcaseNumbers");
}

}  // namespace swarmbreak
