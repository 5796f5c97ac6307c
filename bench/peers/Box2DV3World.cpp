#include "bench/peers/Box2DV3World.h"

#include <box2d/box2d.h>

using engine::Vec2;

namespace {
constexpr uint64_t kMonster = 1, kShot = 2;
constexpr int kSubSteps = 4;

Vec2 PositionOf(b2BodyId body) {
  const b2Pos at = b2Body_GetPosition(body);
  return {at.x, at.y};
}
}  // namespace

struct Box2DV3World::Bodies {
  b2WorldId world{};
  std::vector<b2BodyId> monsters, shots;
  long overlaps = 0;
};

Box2DV3World::Box2DV3World(const Crowd& crowd) : bodies_(std::make_unique<Bodies>()) {
  b2WorldDef worldDef = b2DefaultWorldDef();
  worldDef.gravity = {0, 0};
  bodies_->world = b2CreateWorld(&worldDef);
  for (Vec2 p : crowd.monsters) {
    b2BodyDef def = b2DefaultBodyDef();
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.motionLocks.angularZ = true;
    const b2BodyId body = b2CreateBody(bodies_->world, &def);
    b2ShapeDef shape = b2DefaultShapeDef();
    shape.density = 1;
    shape.filter.categoryBits = kMonster;
    shape.filter.maskBits = kMonster | kShot;
    shape.enableSensorEvents = true;
    const b2Circle circle{{0, 0}, crowd.monsterRadius};
    b2CreateCircleShape(body, &shape, &circle);
    bodies_->monsters.push_back(body);
  }
  // A shot's sensor meets a monster's body where the shot would meet the
  // monster's wider trigger.
  const float shotReach = crowd.shotRadius + (crowd.triggerRadius - crowd.monsterRadius);
  for (size_t i = 0; i < crowd.shots.size(); ++i) {
    b2BodyDef def = b2DefaultBodyDef();
    def.type = b2_kinematicBody;
    def.position = {crowd.shots[i].x, crowd.shots[i].y};
    def.linearVelocity = {crowd.shotVelocity[i].x, crowd.shotVelocity[i].y};
    const b2BodyId body = b2CreateBody(bodies_->world, &def);
    b2ShapeDef shape = b2DefaultShapeDef();
    shape.isSensor = true;
    shape.enableSensorEvents = true;
    shape.filter.categoryBits = kShot;
    shape.filter.maskBits = kMonster;
    const b2Circle circle{{0, 0}, shotReach};
    b2CreateCircleShape(body, &shape, &circle);
    bodies_->shots.push_back(body);
  }
}

Box2DV3World::~Box2DV3World() { b2DestroyWorld(bodies_->world); }

size_t Box2DV3World::monsterCount() const { return bodies_->monsters.size(); }
Vec2 Box2DV3World::MonsterPosition(size_t monster) const { return PositionOf(bodies_->monsters[monster]); }
void Box2DV3World::SetMonsterVelocity(size_t monster, Vec2 v) {
  b2Body_SetLinearVelocity(bodies_->monsters[monster], {v.x, v.y});
}
size_t Box2DV3World::shotCount() const { return bodies_->shots.size(); }
Vec2 Box2DV3World::ShotPosition(size_t shot) const { return PositionOf(bodies_->shots[shot]); }
void Box2DV3World::MoveShot(size_t shot, Vec2 p) { b2Body_SetTransform(bodies_->shots[shot], {p.x, p.y}, b2Rot_identity); }

void Box2DV3World::Step(float dt) {
  b2World_Step(bodies_->world, dt, kSubSteps);
  const b2SensorEvents events = b2World_GetSensorEvents(bodies_->world);
  bodies_->overlaps += events.beginCount - events.endCount;
}

size_t Box2DV3World::pairs() const {
  return static_cast<size_t>(b2World_GetCounters(bodies_->world).contactCount) + static_cast<size_t>(bodies_->overlaps);
}
