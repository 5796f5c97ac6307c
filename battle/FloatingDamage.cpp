/*
 * Runs one pooled damage number from spawn to return. OnSpawned looks up its text, resets what the
 * last use changed, finds a free spot and starts the scale and fade tweens; Update then lifts it
 * until its lifetime is over. The attacking unit must be set in GameDynamicData before the spawn,
 * because the text is chosen by it.
 */
#include "battle/FloatingDamage.h"

#include <cmath>


#include "progression/GameDynamicData.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {

void FloatingDamage::Fields(engine::FieldList<FloatingDamage>& f) {
  f.Field("text", &FloatingDamage::text)
      .Field("scaleMax", &FloatingDamage::scaleMax)
      .Field("lifeTime", &FloatingDamage::lifeTime)
      .Field("delayTime", &FloatingDamage::delayTime)
      .Field("speedMoveUp", &FloatingDamage::speedMoveUp)
      .Field("fadeAlpha", &FloatingDamage::fadeAlpha)
      .Field("footprint", &FloatingDamage::footprint);
}

void FloatingDamage::Awake() {
  if (!text) text = entity().GetComponent<engine::TextRenderer>();
  // The authored scale and colour are kept because the tweens alter both, and a reused number has
  // to start from them again.
  originScale_ = transform().localScale();
  if (text) originColor_ = text->color;
}

void FloatingDamage::OnSpawned() {
  // Stays false until the setup is complete, so a number without a text is not moved or timed by
  // Update.
  shown_ = false;
  const auto& texts = GameDynamicData::dictStringDamage;
  const auto found = texts.find(GameDynamicData::curUnitInflictDamage);
  if (found == texts.end()) {
    engine::Log::Warning(MissingTextMessage);
    ReturnToPool();
    return;
  }
  if (text) {
    text->SetText(found->second);
    text->color = originColor_;
  }
  transform().SetLocalScale(originScale_);
  // Scattered a little, so that numbers of a quick series do not cover each other.
  const float dx = engine::Random::Range(-0.15f, 0.15f);
  const float dy = engine::Random::Range(-0.1f, 0.1f);
  const engine::Vec3 at = transform().position();
  transform().SetPosition(ClearOfOtherNumbers({at.x + dx, at.y + dy, 0}));
  spawnTime_ = engine::Time::time();
  shown_ = true;

  engine::Tweens::PunchScale(transform(), scaleMax, lifeTime, 1, 1);
  if (text) {
    engine::TextRenderer* label = text;
    // The fade lasts lifeTime minus delayTime after its delay, so it ends with the number: a
    // lifetime of 1 and a delay of 0.25 give a fade of 0.75.
    engine::Tweens::To(
        &entity(), [label] { return label->alpha(); }, [label](float a) { label->SetAlpha(a); }, fadeAlpha,
        lifeTime - delayTime)
        .SetDelay(delayTime);
  }
}

void FloatingDamage::Update() {
  if (!shown_) return;
  transform().Translate({0, speedMoveUp * engine::Time::deltaTime(), 0});
  if (engine::Time::time() - spawnTime_ > lifeTime) ReturnToPool();
}

// A few steps up at most: in a thick crowd a number may still overlap one
// far above rather than climb off the screen.
engine::Vec3 FloatingDamage::ClearOfOtherNumbers(engine::Vec3 at) {
  constexpr int MaxSteps = 4;
  const auto& shown = world().System<engine::PoolManager>().Spawned(StringConst::POOL_PROPS_NAME);
  // Each step starts the search again, since the raised spot may overlap another number. With a
  // footprint height of 0.5, a number at 1.25 over one at 1 moves to 1.5; the gap then equals the
  // footprint, which the strict test accepts.
  for (int step = 0; step < MaxSteps; ++step) {
    const engine::Entity* below = nullptr;
    for (const engine::Entity* other : shown) {
      // Without this the number would find itself at its own position and climb for nothing.
      if (other == &entity()) continue;
      const engine::Vec3 p = other->transform().position();
      if (std::abs(p.x - at.x) < footprint.x && std::abs(p.y - at.y) < footprint.y) {
        below = other;
        break;
      }
    }
    if (!below) break;
    at.y = below->transform().position().y + footprint.y;
  }
  return at;
}

void FloatingDamage::ReturnToPool() {
  // Stops Update from moving the number or returning it again before its next spawn.
  shown_ = false;
  auto& pools = world().System<engine::PoolManager>();
  if (pools.IsSpawned(StringConst::POOL_PROPS_NAME, entity())) pools.Despawn(entity());
}

}  // namespace swarmbreak
