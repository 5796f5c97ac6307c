/*
 * Builds a Box2D world of circles once, then steps it and reports on it. The constructor keeps
 * body ids in the crowd's order, so a monster's or shot's place in the crowd is the index the
 * other methods take, unchecked. With more than one thread the world is given callbacks into
 * Tasks: during a step Box2D queues work through Enqueue and waits for it through Finish, while
 * workers and the waiting thread drain the same queue. Step also keeps the running overlap count
 * that pairs adds to the solid contacts.
 */
#include "bench/peers/Box2DV3World.h"

#include <box2d/box2d.h>
#include <box2d/constants.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using engine::Vec2;

namespace {
// One bit each, because the shape filters combine them as masks.
constexpr uint64_t kMonster = 1, kShot = 2;
constexpr int kSubSteps = 4;

Vec2 PositionOf(b2BodyId body) {
  const b2Pos at = b2Body_GetPosition(body);
  return {at.x, at.y};
}
}  // namespace

// Box2D's tasks go to a queue its workers take from; the stepping thread,
// waiting on a task, takes queued ones meanwhile. Workers spin a little
// between tasks, then sleep, as the game's own job system does. A step
// enqueues at most B2_MAX_TASKS, so their records and the queue are fixed
// arrays reused from the start each step: stepping allocates nothing.
class Box2DV3World::Tasks {
 public:
  // Threads start in the body, once the mutex, queue and flags they use are all constructed.
  explicit Tasks(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
  }
  // The workers must be joined here, before the members they use are destroyed. Setting the flag
  // under the mutex means a worker about to sleep cannot miss it.
  ~Tasks() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }
  // Must run before each step: the three positions only grow during a step, so without the reset
  // they would run past the ends of the fixed arrays.
  void StartStep() {
    std::lock_guard lock(mutex_);
    used_ = queueStart_ = queueEnd_ = 0;
  }

  // Box2D calls this with the Tasks object as self and later passes the returned record to Finish,
  // so a record must stay untouched until its task is done.
  static void* Enqueue(b2TaskCallback* run, void* context, void* self) {
    Tasks& tasks = *static_cast<Tasks*>(self);
    Task& task = tasks.records_[tasks.used_++];
    task.run = run;
    task.context = context;
    // Relaxed is enough, as taking the mutex below publishes the whole record to whichever thread
    // dequeues it.
    task.done.store(false, std::memory_order_relaxed);
    {
      std::lock_guard lock(tasks.mutex_);
      tasks.queue_[tasks.queueEnd_++] = &task;
      tasks.queued_.fetch_add(1, std::memory_order_release);
    }
    tasks.wake_.notify_one();
    return &task;
  }
  // Runs whatever is at the head of the queue, not necessarily the awaited task, so the waiting
  // thread does useful work. The acquire load pairs with the release store in RunOne, making the
  // task's results visible here.
  static void Finish(void* userTask, void* self) {
    Tasks& tasks = *static_cast<Tasks*>(self);
    const Task& task = *static_cast<Task*>(userTask);
    while (!task.done.load(std::memory_order_acquire))
      if (!tasks.RunOne()) std::this_thread::yield();
  }

 private:
  struct Task {
    b2TaskCallback* run = nullptr;
    void* context = nullptr;
    std::atomic<bool> done{true};
  };

  // Takes the oldest task and runs it outside the lock, so others can queue and dequeue meanwhile.
  // Returns false when the queue is empty.
  bool RunOne() {
    Task* task = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (queueStart_ == queueEnd_) return false;
      task = queue_[queueStart_++];
      queued_.fetch_sub(1, std::memory_order_relaxed);
    }
    task->run(task->context);
    task->done.store(true, std::memory_order_release);
    return true;
  }
  void Work() {
    for (;;) {
      for (int spin = 0; spin < 4000; ++spin) {
        // The counter is a cheap hint read without the lock; RunOne checks the real queue, since
        // another thread may have taken the task first. A task run restarts the spin count.
        if (queued_.load(std::memory_order_acquire) > 0 && RunOne()) spin = 0;
#if defined(__x86_64__)
        __builtin_ia32_pause();
#endif
      }
      std::unique_lock lock(mutex_);
      // The condition is checked under the mutex, so a task queued between the last spin and this
      // wait is still noticed.
      wake_.wait(lock, [&] { return stopping_ || queueStart_ != queueEnd_; });
      if (stopping_) return;
    }
  }

  std::vector<std::thread> workers_;
  std::array<Task, B2_MAX_TASKS> records_;
  int used_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::array<Task*, B2_MAX_TASKS> queue_{};
  int queueStart_ = 0, queueEnd_ = 0;  // under mutex_
  std::atomic<int> queued_{0};
  bool stopping_ = false;
};

struct Box2DV3World::Bodies {
  b2WorldId world{};
  std::vector<b2BodyId> monsters, shots;
  long overlaps = 0;
};

Box2DV3World::Box2DV3World(const Crowd& crowd, int threads) : bodies_(std::make_unique<Bodies>()) {
  b2WorldDef worldDef = b2DefaultWorldDef();
  worldDef.gravity = {0, 0};
  if (threads > 1) {
    // The stepping thread works too while it waits, so 4 threads means 3 workers here and a
    // workerCount of 4.
    tasks_ = std::make_unique<Tasks>(threads - 1);
    worldDef.workerCount = threads;
    worldDef.enqueueTask = &Tasks::Enqueue;
    worldDef.finishTask = &Tasks::Finish;
    worldDef.userTaskContext = tasks_.get();
  }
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
    // Monsters collide with each other and are seen by shots; a shot's mask holds only monsters,
    // so shots ignore one another.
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
    // Kinematic bodies move by their velocity and are not pushed by contacts. Each shot needs a
    // velocity at the same index.
    def.type = b2_kinematicBody;
    def.position = {crowd.shots[i].x, crowd.shots[i].y};
    def.linearVelocity = {crowd.shotVelocity[i].x, crowd.shotVelocity[i].y};
    const b2BodyId body = b2CreateBody(bodies_->world, &def);
    b2ShapeDef shape = b2DefaultShapeDef();
    shape.isSensor = true;
    shape.enableSensorEvents = true;
    shape.filter.categoryBits = kShot;
    shape.filter.maskBits = kMonster;
    // With radii of 0.1 for the shot, 0.5 for the trigger and 0.4 for the body, the sensor is 0.2:
    // it meets the body at 0.2 + 0.4 = 0.6, the same distance as 0.1 + 0.5.
    const b2Circle circle{{0, 0}, shotReach};
    b2CreateCircleShape(body, &shape, &circle);
    bodies_->shots.push_back(body);
  }
}

// The world goes first, while the task system it points to still exists; the members are released
// afterwards.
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
  if (tasks_) tasks_->StartStep();
  b2World_Step(bodies_->world, dt, kSubSteps);
  const b2SensorEvents events = b2World_GetSensorEvents(bodies_->world);
  // The events cover only the step just taken, so the count is carried forward: 5 begun and 2
  // ended raise it by 3.
  bodies_->overlaps += events.beginCount - events.endCount;
}

size_t Box2DV3World::pairs() const {
  return static_cast<size_t>(b2World_GetCounters(bodies_->world).contactCount) + static_cast<size_t>(bodies_->overlaps);
}
