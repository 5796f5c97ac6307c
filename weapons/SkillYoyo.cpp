/*
 * Throws yoyos out one by one and pulls them back to the hero. Update starts a throw when the
 * cycle is due; the Throw coroutine launches each yoyo on a tween, and the tween's end moves it on
 * to bulletsReturn, which Reel then works through every frame. A yoyo stays in bullets from launch
 * until it is back, so a returning one is in both lists. The cycle ends only when both lists are
 * empty and throwing_ is false, and OnDisable clears all three.
 */
#include "weapons/SkillYoyo.h"

#include <algorithm>

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "weapons/BulletStats.h"
#include "weapons/ShotFlight.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponRef.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void SkillYoyo::Fields(engine::FieldList<SkillYoyo>& f) {
  f.Include<SkillBase>()
      .Field("prefabBullet", &SkillYoyo::prefabBullet)
      .Field("isExplosion", &SkillYoyo::isExplosion)
      .Field("prefabExplosion", &SkillYoyo::prefabExplosion)
      .Field("bulletSpeed", &SkillYoyo::bulletSpeed)
      .Field("burnTimeInterval", &SkillYoyo::burnTimeInterval);
}

void SkillYoyo::OnLevelupAnySkill(engine::Component*, const EventParam&) {
  bulletSpeedReal = BulletStats::MoveSpeed(bulletSpeed, *this);
  bulletScaleReal = BulletStats::Scale(*this);
}

void SkillYoyo::FindOpponent() {
  const engine::Vec3 here = transform().position();
  if (!findOpponentSystem) {
    rdPos = here + engine::Vec3(MinThrowDistance, 0, 0);
    return;
  }
  // Redraws until the point is at least 2.25 away, so a yoyo isn't sent to a spot right beside the
  // hero.
  do rdPos = findOpponentSystem->GetRandomPositionInScreen();
  while (engine::Vec2::Distance(rdPos.xy(), here.xy()) < MinThrowDistance);
}

void SkillYoyo::Update() {
  // With the hero dead or absent, no throw starts and returning yoyos are no longer reeled in.
  if (!owner || !owner->IsAlive()) return;
  if (WeaponCycle::IsDue(*this, timeRefresh)) {
    WeaponCycle::Begin(timeRefresh);
    FindOpponent();
    CreateBullets();
  }
  if (!bulletsReturn.empty()) Reel();
}

void SkillYoyo::Reel() {
  const engine::Vec3 here = transform().position();
  const float step = bulletSpeedReal * engine::Time::deltaTime();
  // Decided once for the frame and stamped after the loop, so every returning yoyo blasts in the
  // same frame rather than just the first.
  const bool burns = isExplosion && prefabExplosion.get() && engine::Time::time() - lastTimeBurn > burnTimeInterval;
  for (engine::EntityRef ref : bulletsReturn) {
    engine::Entity* yoyo = world().Resolve(ref);
    if (!yoyo) continue;
    const engine::Vec3 at = yoyo->transform().position();
    const engine::Vec2 toSkill = (here - at).xy();
    // A yoyo practically on top of the skill has no usable direction, so it isn't moved; the limit
    // is a squared length, about 0.00001 units.
    if (toSkill.SqrMagnitude() >= 1e-10f) yoyo->transform().Translate(engine::Vec3(toSkill.Normalized() * step, 0));
    if (burns) ShotFlight::Blast(world(), *prefabExplosion.get(), yoyo->transform().position(), {});
  }
  if (burns) lastTimeBurn = engine::Time::time();
  // A yoyo that no longer resolves counts as arrived too. Otherwise its reference would stay in
  // the lists and the cycle would never end.
  const auto arrived = [&](engine::EntityRef ref) {
    engine::Entity* yoyo = world().Resolve(ref);
    if (yoyo && engine::Vec2::Distance(yoyo->transform().position().xy(), here.xy()) >= ArrivalDistance) return false;
    std::erase(bullets, ref);
    if (yoyo) ShotFlight::Despawn(*yoyo, OriginScale());
    return true;
  };
  std::erase_if(bulletsReturn, arrived);
  // The cycle starts over once the whole throw is back, not when the first
  // yoyos are back while later ones are still flying out.
  if (bulletsReturn.empty() && bullets.empty() && !throwing_) WeaponCycle::End(timeRefresh);
}

void SkillYoyo::CreateBullets() { WeaponCycle::StartVolley(*this, Throw(world(), entity().ref())); }

// With a count of 3, yoyos leave at 0, 80 and 160 ms and throwing_ clears at about 240 ms. The
// flag covers the gaps: an early yoyo may already be back, leaving both lists empty, while others
// are still to be thrown. The skill is resolved again after each wait because it may have gone.
engine::Routine SkillYoyo::Throw(engine::World& world, engine::EntityRef self) {
  SkillYoyo* skill = WeaponRef::Resolve<SkillYoyo>(world, self);
  if (!skill) co_return;
  const int count = skill->CurCountBullet();
  skill->throwing_ = true;
  for (int i = 0; i < count; ++i) {
    // Each yoyo needs its own draw, since ThrowOne reads its target from rdPos.
    skill->FindOpponent();
    skill->ThrowOne();
    co_await engine::WaitRealMs(StepWaitMs);
    skill = WeaponRef::Resolve<SkillYoyo>(world, self);
    // Switched off (evolved) mid-throw: the yoyos already out went back with it.
    if (!skill || !skill->isActiveAndEnabled()) co_return;
  }
  // Leaving the loop early skips this line; for a skill that was switched off, OnDisable has
  // cleared the flag instead.
  skill->throwing_ = false;
  // Nothing came out (no yoyo authored) or all are back already: the cycle starts over now.
  if (skill->bullets.empty()) WeaponCycle::End(skill->timeRefresh);
}

void SkillYoyo::ThrowOne() {
  const engine::Template* prefab = prefabBullet.get();
  if (!prefab) return;
  engine::Entity* yoyo = WeaponShots::SpawnAtSkill(*this, *prefab);
  if (!yoyo) return;
  bullets.push_back(yoyo->ref());
  yoyo->transform().SetLocalScale(prefab->root().scale * bulletScaleReal);
  const engine::Vec3 from = transform().position();
  // A distance of 6.6 at speed 6 would take 1.1 seconds; dividing by OutwardSpeedUp makes it 1
  // second. A speed of zero or less gives 0.
  const float seconds =
      bulletSpeedReal > 0 ? engine::Vec2::Distance(from.xy(), rdPos.xy()) / bulletSpeedReal / OutwardSpeedUp : 0;
  engine::World& here = world();
  const engine::EntityRef self = entity().ref();
  const engine::EntityRef thrown = yoyo->ref();
  engine::Tweens::Move(yoyo->transform(), rdPos, seconds)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([&here, self, thrown] {
        SkillYoyo* skill = WeaponRef::Resolve<SkillYoyo>(here, self);
        engine::Entity* yoyo = here.Resolve(thrown);
        // The tween can finish after the weapon was switched off or the yoyo went back to the
        // pool; neither may put an entry into bulletsReturn.
        if (skill && yoyo && skill->isActiveAndEnabled() && WeaponShots::IsOut(*yoyo)) skill->StartReturn(*yoyo);
      });
}

void SkillYoyo::StartReturn(engine::Entity& yoyo) { bulletsReturn.push_back(yoyo.ref()); }

engine::Vec3 SkillYoyo::OriginScale() const {
  return prefabBullet.get() ? prefabBullet.get()->root().scale : engine::Vec3::One();
}

// The yoyos still out go back to the pool with their weapon rather than stay
// stranded on the field.
void SkillYoyo::OnDisable() {
  // Walking bullets alone is enough, as returning yoyos are still listed there.
  for (engine::EntityRef ref : bullets)
    if (engine::Entity* yoyo = world().Resolve(ref); yoyo && WeaponShots::IsOut(*yoyo))
      ShotFlight::Despawn(*yoyo, yoyo->transform().localScale());
  bullets.clear();
  bulletsReturn.clear();
  throwing_ = false;
  SkillBase::OnDisable();
}

}  // namespace swarmbreak
