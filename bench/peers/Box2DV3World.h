#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

// The physics bench's crowd in a Box2D v3 world, set up as its users would:
// shots are sensors meeting the monsters, whose solid shapes take sensor
// events; four sub-steps, on one thread or, given more, with its work
// handed to a plain task system of that many threads (the stepping one
// among them). Kept from the bench's own file because Box2D 2.4 and v3
// declare the same names.
class Box2DV3World {
 public:
  struct Crowd {
    std::vector<engine::Vec2> monsters, shots, shotVelocity;
    float monsterRadius = 0, triggerRadius = 0, shotRadius = 0;
  };
  Box2DV3World(const Crowd& crowd, int threads = 1);
  ~Box2DV3World();

  size_t monsterCount() const;
  engine::Vec2 MonsterPosition(size_t monster) const;
  void SetMonsterVelocity(size_t monster, engine::Vec2 velocity);
  size_t shotCount() const;
  engine::Vec2 ShotPosition(size_t shot) const;
  void MoveShot(size_t shot, engine::Vec2 position);
  // Steps, then reads the sensor events as a game would.
  void Step(float dt);
  // Solid contacts and sensor overlaps after the last step.
  size_t pairs() const;

 private:
  struct Bodies;
  class Tasks;
  std::unique_ptr<Tasks> tasks_;
  std::unique_ptr<Bodies> bodies_;
};
