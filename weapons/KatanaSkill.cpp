/*
 * Cuts with a sword in volleys: Update starts Attack when RefreshTime is due, and Attack calls
 * FindOpponent and Slash for each cut before it ends the cycle. FindOpponent leaves its result in
 * mainDirect, which Slash reads, so the two must run in that order. Each slash comes from the
 * bullet pool and goes back through PutBackLater.
 */
#include "weapons/KatanaSkill.h"

#include "battle/FindOpponentSystem.h"
#include "battle/MainCharacter.h"
#include "engine/core/Clock.h"
#include "common/StringConst.h"
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/Template.h"
#include "weapons/WeaponCycle.h"
#include "weapons/WeaponShots.h"

namespace swarmbreak {

void KatanaSkill::Fields(engine::FieldList<KatanaSkill>& f) {
  f.Include<MainWeaponSkill>()
      .Field("goPrefabBullet", &KatanaSkill::goPrefabBullet)
      .Field("goPrefabSubBullet", &KatanaSkill::goPrefabSubBullet)
      .Field("lifeTime", &KatanaSkill::lifeTime);
}

// A sword learned within one interval of the start cuts one interval after
// the start; one learned later cuts at once.
void KatanaSkill::Init(MainCharacter* hero) {
  MainWeaponSkill::Init(hero);
  RefreshTime = engine::Time::time();
}

void KatanaSkill::Update() {
  if (!owner || !owner->IsAlive() || level < 1) return;
  ShowCycle(RefreshTime);
  if (!WeaponCycle::IsDue(*this, RefreshTime)) return;
  WeaponCycle::Begin(RefreshTime);
  CreateBullets();
}

void KatanaSkill::FindOpponent() {
  mainDirect = findOpponentSystem ? findOpponentSystem->GetMainDirect() : engine::Vec3{};
  // The limit is on the squared length, so a direction shorter than 0.00001 counts as none and
  // becomes left. A zero direction would put both sides' cuts on the hero himself.
  if (mainDirect.xy().SqrMagnitude() < 1e-10f) mainDirect = {-1, 0, 0};
}

void KatanaSkill::CreateBullets() { WeaponCycle::StartVolley(*this, Attack(world(), entity().ref())); }

void KatanaSkill::LevelUpChange() { SetIsEnable(true); }

void KatanaSkill::OnLevelupAnySkill(engine::Component*, const EventParam&) { RestartCoolDownBar(); }

engine::Routine KatanaSkill::Attack(engine::World& world, engine::EntityRef self) {
  KatanaSkill* skill = Find<KatanaSkill>(world, self);
  if (!skill) co_return;
  skill->PlaySound(SOUND_TYPE::SKILL_KATANA);
  const int count = skill->CurCountBullet();
  for (int i = 0; i < count; ++i) {
    skill->FindOpponent();
    // Three bullets cut at +1, -1 and +1.
    skill->Slash(i % 2 == 0 ? 1.0f : -1.0f);
    // The wait follows the last cut too: three cuts end the cycle after about 600 ms, while a
    // count of zero ends it at once.
    co_await engine::WaitRealMs(SlashGapMs);
    skill = Find<KatanaSkill>(world, self);
    if (!skill) co_return;
  }
  WeaponCycle::End(skill->RefreshTime);
}

void KatanaSkill::Slash(float side) {
  const engine::Template* prefab = goPrefabBullet.get();
  if (!prefab) return;
  // This one vector gives both the offset from the hero and the heading, so a cut on side -1 lies
  // behind him and points backwards.
  const engine::Vec3 direction = mainDirect * side;
  engine::Entity* slash = world().System<engine::PoolManager>().Spawn(StringConst::POOL_BULLET_NAME, *prefab, transform().position() + direction,
                                        0, &transform());
  if (!slash) return;
  WeaponShots::PointAlong(slash->transform(), direction.xy());
  // Taken before the skill's scaling, because PutBackLater must return the slash to the pool at
  // this size.
  const engine::Vec3 originScale = slash->transform().localScale();
  WeaponShots::ScaleBySkill(slash->transform(), originScale, *this);
  PutBackLater(*slash, lifeTime, originScale);
}

}  // namespace swarmbreak
