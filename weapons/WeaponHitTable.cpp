/*
 * Turns a weapon's contact with an enemy into effects and damage by looking up the other
 * collider's tag in one of two constant tables. A first touch uses kContactRows: it may stamp a
 * timer, applies the effects, then hits. A continuing touch uses kStayRows and hits only when the
 * enemy's interval has run out. Both paths get the damage function from HeroSkill and call
 * AfterTakeDamage once after hitting. The timers live on the enemy, so a stamp set by a first
 * touch also delays the continuing hits that read the same field.
 */
#include "weapons/WeaponHitTable.h"

#include <string_view>

#include "battle/EnemyBase.h"
#include "common/StringConst.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace swarmbreak {
namespace {

using S = StringConst;
using Stamp = float EnemyBase::*;

// A timed effect on the monster; times in milliseconds of real time.
struct Effect {
  // NONE is the default, so effect slots that a row leaves out do nothing when applied.
  enum class Kind { NONE, KNOCKBACK, SLOW, BURN };
  Kind kind = Kind::NONE;
  int time = 0;
  float value = 0;  // knock-back force or speed multiplier
  int cd = 0;       // between two burning ticks
};
constexpr Effect Knockback(int time, float force) { return {Effect::Kind::KNOCKBACK, time, force, 0}; }
constexpr Effect Slow(int time, float multiplySpeed) { return {Effect::Kind::SLOW, time, multiplySpeed, 0}; }
constexpr Effect Burn(int time, int cd) { return {Effect::Kind::BURN, time, 0, cd}; }

// A first touch: the stamp is set first, then the effects in order (a later
// effect's speed wins), then `hits` hits at `scale`.
struct ContactRow {
  std::string_view tag;
  SkillName skill;
  // Room for two effects; a row that needs a third has to enlarge this array.
  Effect effects[2] = {};
  int hits = 1;
  float scale = 1;
  // Points to the enemy's timer field to set on touch; null leaves the timers alone.
  Stamp stamp = nullptr;
};

constexpr Effect Knock150x3 = Knockback(150, 3);

// Values a row leaves out keep the defaults of ContactRow: no effect, one hit, full scale, no
// stamp. Two tags may name the same skill and still hit differently: TAG_SHIELD_S deals one hit
// and TAG_SHIELD_S2 three, both for DANCING_SWORD_S. Keep tags unique within the table, because
// the search stops at the first match.
const ContactRow kContactRows[] = {
    {S::TAG_PISTOL, SkillName::PISTOL, {Knock150x3}},
    {S::TAG_PISTOL_S, SkillName::PISTOL_S, {Knock150x3}},
    {S::TAG_KNIFE, SkillName::KNIFE, {Knock150x3}},
    {S::TAG_KNIFE_S, SkillName::KNIFE_S, {Knock150x3}},
    {S::TAG_YOYO, SkillName::YOYO, {Knock150x3}},
    {S::TAG_YOYO_S, SkillName::YOYO_S, {Knock150x3}},
    {S::TAG_LIGHTNING, SkillName::CHAIN_LIGHTNING, {Knock150x3}},
    {S::TAG_LIGHTNING_S, SkillName::CHAIN_LIGHTNING_S, {Knock150x3}},
    {S::TAG_SHIELD, SkillName::DANCING_SWORD, {Knock150x3}},
    {S::TAG_SHIELD_S, SkillName::DANCING_SWORD_S, {Knock150x3}},
    {S::TAG_SHIELD_S2, SkillName::DANCING_SWORD_S, {Knock150x3}, 3},
    {S::TAG_BRICK, SkillName::BRICKS},
    {S::TAG_BOOMERANG, SkillName::BOOMERANG},
    {S::TAG_DRILL, SkillName::DRILL},
    {S::TAG_DRILL_S, SkillName::DRILL_S},
    {S::TAG_BALL, SkillName::BALL},
    {S::TAG_SHOTGUN, SkillName::SHOTGUN},
    {S::TAG_SWORD, SkillName::SWORD, {Knockback(150, 2)}},
    {S::TAG_SWORD_S, SkillName::SWORD_S, {Knockback(150, 2)}, 4},
    {S::TAG_L_KATANA, SkillName::L_KATANA, {Slow(500, 0)}},
    {S::TAG_L_KATANA_S, SkillName::L_KATANA_S, {Burn(500, 100), Slow(500, 0)}, 3},
    {S::TAG_GRENADE, SkillName::GRENADE_LAUNCHER, {Knock150x3}},
    {S::TAG_GRENADE_S, SkillName::GRENADE_LAUNCHER_S, {Knockback(100, 4)}},
    {S::TAG_SONIC_BOOM, SkillName::SONIC_BOOM, {Slow(500, 0.3f)}},
    {S::TAG_SONIC_BOOM_S, SkillName::SONIC_BOOM_S, {Slow(500, 0.3f)}},
    {S::TAG_STORM, SkillName::STORM, {Slow(300, 0.3f)}},
    {S::TAG_STORM_S, SkillName::STORM_S, {Slow(300, 0.3f)}},
    {S::TAG_BALISTA, SkillName::BALISTA, {Knock150x3}},
    {S::TAG_BALISTA_S, SkillName::BALISTA_S, {Knock150x3}},
    // Areas and blasts that may keep touching: their first touch starts the
    // monster's timer for them, or marks it in some other way.
    {S::TAG_STORM_S_TICK, SkillName::STORM_S, {}, 1, 0.3f, &EnemyBase::lastTimeTakeDamageFromStorm},
    {S::TAG_LASER, SkillName::LASER, {}, 1, 1, &EnemyBase::lastTimeTakeDamageFromLaser},
    {S::TAG_LASER_S, SkillName::LASER_S, {}, 1, 1, &EnemyBase::lastTimeTakeDamageFromLaser},
    {S::TAG_RAIN_FIRE, SkillName::RAIN_FIRE, {Burn(1000, 250)}},
    {S::TAG_RAIN_ICE, SkillName::RAIN_ICE, {Slow(800, 0.3f)}},
    {S::TAG_SUPER_METEOR, SkillName::MEGA_METEOR, {Knock150x3, Slow(1500, 0.3f)}},
    {S::TAG_CLAW, SkillName::CLAW, {Burn(2000, 250), Knock150x3}},
    {S::TAG_CLAW_S, SkillName::CLAW_S, {Burn(2000, 250), Knock150x3}},
    {S::TAG_FIRE_BALL, SkillName::FIRE_BALL, {Knock150x3}, 1, 1, &EnemyBase::lastTimeTakeDamageFromFireBall},
    // The evolved throws hit as their base weapons do, credited to themselves.
    {S::TAG_SHOTGUN_S, SkillName::SHOTGUN_S},
    {S::TAG_BOOMERANG_S, SkillName::BOOMERANG_S},
    {S::TAG_BRICK_S, SkillName::BRICKS_S},
    {S::TAG_LASER_S_2, SkillName::LASER_S_2, {Knock150x3}},
};

// A lasting touch hits again once the monster's `interval` for the area has
// passed since `stamp`.
struct StayRow {
  std::string_view tag;
  SkillName skill;
  // A pointer to a member, so the wait is read from the touched enemy and can differ between
  // enemies.
  float EnemyBase::*interval;
  Stamp stamp;
  float scale;
};

// A tag may stand in both tables. TAG_LASER_S hits at scale 1 and stamps its timer on first touch,
// then hits at 0.4 after each interval. TAG_STORM has no stamp in its contact row, so its first
// continuing hit may follow the first touch at once if the storm timer has already run out.
// TAG_LASER has no row here and hits on first touch only.
const StayRow kStayRows[] = {
    {S::TAG_BOTTLE_GAS, SkillName::BOTTLE_GAS, &EnemyBase::deltaTime, &EnemyBase::lastTimeTakeDamageFromBottleGas, 0.5f},
    {S::TAG_BOTTLE_GAS_S, SkillName::BOTTLE_GAS_S, &EnemyBase::deltaTime, &EnemyBase::lastTimeTakeDamageFromBottleGas,
     0.5f},
    {S::TAG_GRAVITY_FIELD, SkillName::GRAVITY_FIELD, &EnemyBase::deltaTime2, &EnemyBase::lastTimeTakeDamageFromGravity,
     0.5f},
    {S::TAG_STORM, SkillName::STORM, &EnemyBase::deltaTime3, &EnemyBase::lastTimeTakeDamageFromStorm, 1},
    {S::TAG_STORM_S_TICK, SkillName::STORM_S, &EnemyBase::deltaTime, &EnemyBase::lastTimeTakeDamageFromStorm, 1},
    {S::TAG_FIRE_BALL, SkillName::FIRE_BALL, &EnemyBase::deltaTime, &EnemyBase::lastTimeTakeDamageFromFireBall, 1},
    {S::TAG_LASER_S, SkillName::LASER_S, &EnemyBase::deltaTime, &EnemyBase::lastTimeTakeDamageFromLaser, 0.4f},
};

// Taking the array by reference lets the compiler deduce its size, so both tables share this
// search and can grow freely.
template <class Row, size_t N>
const Row* Find(const Row (&rows)[N], std::string_view tag) {
  for (const Row& row : rows)
    if (row.tag == tag) return &row;
  return nullptr;
}

// With no lookup installed the result is an empty function, which callers must test before
// calling.
EnemyBase::SkillHit HeroSkill(SkillName name) {
  return EnemyBase::FindHeroSkill ? EnemyBase::FindHeroSkill(name) : EnemyBase::SkillHit{};
}

void Apply(EnemyBase& enemy, const Effect& effect, SkillName skill) {
  switch (effect.kind) {
    case Effect::Kind::KNOCKBACK: enemy.Knockback(effect.time, effect.value); break;
    case Effect::Kind::SLOW: enemy.SlowMove(effect.time, effect.value); break;
    case Effect::Kind::BURN: enemy.Burning(skill, effect.time, effect.cd); break;
    case Effect::Kind::NONE: break;
  }
}

}  // namespace

void WeaponHitTable::OnContact(EnemyBase& enemy, engine::Collider& other) {
  const ContactRow* row = Find(kContactRows, other.entity().tag());
  if (!row) return;
  const EnemyBase::SkillHit hit = HeroSkill(row->skill);
  // Stamped before the skill check, so the timer restarts even when no damage follows.
  if (row->stamp) enemy.*row->stamp = engine::Time::time();
  // The effects land even when the hero lacks the skill; only the damage needs it.
  for (const Effect& effect : row->effects) Apply(enemy, effect, row->skill);
  if (!hit) return;
  // TAG_SWORD_S, with 4 hits, calls the damage function four times but AfterTakeDamage once.
  for (int i = 0; i < row->hits; ++i) hit(enemy, row->scale);
  enemy.AfterTakeDamage();
}

void WeaponHitTable::OnContactStay(EnemyBase& enemy, engine::Collider& other) {
  const StayRow* row = Find(kStayRows, other.entity().tag());
  if (!row) return;
  const float now = engine::Time::time();
  // An exact match is still too early: with a stamp of 10 and an interval of 0.5, time 10.5
  // returns and 10.6 hits.
  if (now - enemy.*row->stamp <= enemy.*row->interval) return;
  // Set before the skill lookup, so a missing skill uses up the interval too.
  enemy.*row->stamp = now;
  const EnemyBase::SkillHit hit = HeroSkill(row->skill);
  if (!hit) return;
  hit(enemy, row->scale);
  enemy.AfterTakeDamage();
}

}  // namespace swarmbreak
