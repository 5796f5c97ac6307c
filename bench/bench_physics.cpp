// One physics step of the arena's worst crowd: monsters (solid, radius 0.25,
// each with a trigger) chasing a point that circles, with trigger shots
// flying through them. Our physics, Box2D 2.4 set up as its users would, a
// plain sorted grid that does only what the crowd needs, and Box2D v3 when
// its source is at hand, on the same scene. Ours and Box2D v3 also run on
// two and four threads (`/threads:N`, timed by the clock on the wall).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JobSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#ifdef SWARMBREAK_BOX2D_V3
#include "bench/peers/Box2DV3World.h"
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// These replace the global forms, so free() is the right release for them;
// the compiler cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Vec2;

constexpr float kStep = 0.02f;
constexpr float kMonsterRadius = 0.25f;
constexpr float kTriggerRadius = 0.3f;
constexpr float kShotRadius = 0.15f;
constexpr float kMonsterSpeed = 1.5f;
constexpr float kShotSpeed = 8.0f;
constexpr int kShots = 1000;
// Twenty seconds: by then even the 5,000 have arrived and packed, so the pair
// count holds steady and every vector has grown to its size.
constexpr int kWarmUpSteps = 1000;
constexpr uint16_t kMonsterBit = 1, kShotBit = 2;
// Push-apart passes per step, for every engine alike.
constexpr int kSolverIterations = 8;

// The point the crowd chases: the hero walking a circle.
Vec2 Goal(int step) {
  float t = step * kStep;
  return Vec2{std::cos(t * 0.6f), std::sin(t * 0.6f)} * 4.0f;
}

// Where everything starts and how the shots fly, shared by both engines.
struct Scene {
  std::vector<Vec2> monsters, shots, shotVelocity;
  explicit Scene(int monsterCount) {
    engine::Random::Seed(2024);
    const float spread = std::sqrt(static_cast<float>(monsterCount)) * 0.5f;
    for (int i = 0; i < monsterCount; ++i)
      monsters.push_back(Vec2::FromAngle(engine::Random::Value() * 360) * (spread * std::sqrt(engine::Random::Value())));
    for (int i = 0; i < kShots; ++i) {
      shots.push_back(Vec2::FromAngle(engine::Random::Value() * 360) * (spread * engine::Random::Value()));
      shotVelocity.push_back(Vec2::FromAngle(engine::Random::Value() * 360) * kShotSpeed);
    }
  }
  // Shots leaving the crowd come back through it from the other side.
  static Vec2 Wrap(Vec2 p, float spread) {
    return p.SqrMagnitude() > spread * spread * 1.5f ? p * -0.95f : p;
  }
};

// With `filtered`, set up as the other engines are: monsters push each
// other and a monster's trigger, on a child on a layer of its own, meets
// shots only. Without it every collider is on one layer and meets every
// other, triggers too. `bodyOffset` puts each monster's solid circle off its
// position, as the game's monsters have theirs at their middle rather than
// at their feet. `threads` counts the calling one.
class OurCrowd {
 public:
  OurCrowd(const Scene& scene, int threads, bool filtered, Vec2 bodyOffset = {})
      : spread_(std::sqrt(float(scene.monsters.size())) * 0.5f) {
    // One table for both kinds of crowd, which step side by side.
    engine::Layers::Load(SWARMBREAK_BENCH_DIR "/physics_layers.json");
    const auto layer = [&](const char* name) { return engine::Layers::NameToLayer(filtered ? name : "Everything"); };
    const int monsterLayer = layer("Monster"), sensorLayer = layer("MonsterSensor"), shotLayer = layer("Shot");
    for (Vec2 p : scene.monsters) {
      engine::Entity* e = world_.CreateEntity("monster");
      e->SetLayer(monsterLayer);
      e->transform().SetPosition2D(p);
      e->AddComponent<engine::Rigidbody2D>();
      auto* solid = e->AddComponent<engine::CircleCollider2D>();
      solid->SetRadius(kMonsterRadius);
      solid->SetOffset(bodyOffset);
      engine::Entity* sensor = world_.CreateEntity("sensor", e);
      sensor->SetLayer(sensorLayer);
      auto* trigger = sensor->AddComponent<engine::CircleCollider2D>();
      trigger->SetRadius(kTriggerRadius);
      trigger->SetTrigger(true);
      monsters_.push_back(&e->transform());
    }
    for (size_t i = 0; i < scene.shots.size(); ++i) {
      engine::Entity* e = world_.CreateEntity("shot");
      e->SetLayer(shotLayer);
      e->transform().SetPosition2D(scene.shots[i]);
      auto* c = e->AddComponent<engine::CircleCollider2D>();
      c->SetRadius(kShotRadius);
      c->SetTrigger(true);
      shots_.push_back(&e->transform());
    }
    shotVelocity_ = scene.shotVelocity;
    physics_ = &world_.System<engine::PhysicsWorld>();
    physics_->solverIterations = kSolverIterations;
    if (threads > 1) {
      jobs_ = std::make_unique<engine::JobSystem>(threads - 1);
      physics_->UseJobs(jobs_.get());
    }
  }
  void Step() {
    const Vec2 goal = Goal(step_++);
    // Monsters walk by setting their position, as the game's do.
    for (engine::Transform* t : monsters_) {
      Vec2 p = t->position().xy();
      t->SetPosition2D(p + (goal - p).Normalized() * (kMonsterSpeed * kStep));
    }
    for (size_t i = 0; i < shots_.size(); ++i)
      shots_[i]->SetPosition2D(Scene::Wrap(shots_[i]->position().xy() + shotVelocity_[i] * kStep, spread_));
    physics_->Step(kStep);
  }
  size_t pairs() const { return physics_->touchingPairCount(); }
  // Where every monster stands, folded into 24 bits (a counter holds them
  // exactly): a change to the physics that should not change the outcome
  // must leave it as it was.
  uint32_t checksum() const {
    uint32_t h = 2166136261u;
    for (const engine::Transform* t : monsters_) {
      const Vec2 p = t->position().xy();
      for (float f : {p.x, p.y}) h = (h ^ std::bit_cast<uint32_t>(f)) * 16777619u;
    }
    return h & 0xffffff;
  }

 private:
  std::unique_ptr<engine::JobSystem> jobs_;  // outlives the world that uses it
  engine::World world_;
  engine::PhysicsWorld* physics_;
  std::vector<engine::Transform*> monsters_, shots_;
  std::vector<Vec2> shotVelocity_;
  float spread_;
  int step_ = 0;
};

struct FilteredCrowd : OurCrowd {
  FilteredCrowd(const Scene& scene, int threads) : OurCrowd(scene, threads, true) {}
};
struct OneLayerCrowd : OurCrowd {
  OneLayerCrowd(const Scene& scene, int threads) : OurCrowd(scene, threads, false) {}
};
struct OffsetBodyCrowd : OurCrowd {
  OffsetBodyCrowd(const Scene& scene, int threads) : OurCrowd(scene, threads, true, Vec2{0, 0.4f}) {}
};

// As a Box2D user sets it up: monsters push each other, a monster's sensor
// meets shots only, and shots meet sensors only.
class Box2DCrowd : public b2ContactListener {
 public:
  explicit Box2DCrowd(const Scene& scene)
      : world_(b2Vec2(0, 0)), spread_(std::sqrt(float(scene.monsters.size())) * 0.5f) {
    world_.SetContactListener(this);
    for (Vec2 p : scene.monsters) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.x, p.y);
      def.fixedRotation = true;
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape solid;
      solid.m_radius = kMonsterRadius;
      b2FixtureDef f;
      f.shape = &solid;
      f.density = 1;
      f.filter.categoryBits = kMonsterBit;
      f.filter.maskBits = kMonsterBit;
      body->CreateFixture(&f);
      b2CircleShape trigger;
      trigger.m_radius = kTriggerRadius;
      f.shape = &trigger;
      f.isSensor = true;
      f.filter.maskBits = kShotBit;
      body->CreateFixture(&f);
      monsters_.push_back(body);
    }
    for (size_t i = 0; i < scene.shots.size(); ++i) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position.Set(scene.shots[i].x, scene.shots[i].y);
      def.linearVelocity.Set(scene.shotVelocity[i].x, scene.shotVelocity[i].y);
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape shape;
      shape.m_radius = kShotRadius;
      b2FixtureDef f;
      f.shape = &shape;
      f.isSensor = true;
      f.filter.categoryBits = kShotBit;
      f.filter.maskBits = kMonsterBit;
      body->CreateFixture(&f);
      shots_.push_back(body);
    }
  }
  void Step() {
    const Vec2 goal = Goal(step_++);
    for (b2Body* b : monsters_) {
      Vec2 p{b->GetPosition().x, b->GetPosition().y};
      Vec2 v = (goal - p).Normalized() * kMonsterSpeed;
      b->SetLinearVelocity(b2Vec2(v.x, v.y));
    }
    for (b2Body* b : shots_) {
      Vec2 p{b->GetPosition().x, b->GetPosition().y};
      Vec2 w = Scene::Wrap(p, spread_);
      if (!(w == p)) b->SetTransform(b2Vec2(w.x, w.y), 0);
    }
    world_.Step(kStep, kSolverIterations, kSolverIterations);
  }
  void BeginContact(b2Contact*) override { ++began_; }
  size_t pairs() const { return static_cast<size_t>(world_.GetContactCount()); }

 private:
  b2World world_;
  std::vector<b2Body*> monsters_, shots_;
  float spread_;
  int step_ = 0;
  long began_ = 0;
};

#ifdef SWARMBREAK_BOX2D_V3
class Box2DV3Crowd {
 public:
  Box2DV3Crowd(const Scene& scene, int threads)
      : world_({scene.monsters, scene.shots, scene.shotVelocity, kMonsterRadius, kTriggerRadius, kShotRadius}, threads),
        spread_(std::sqrt(float(scene.monsters.size())) * 0.5f) {}
  void Step() {
    const Vec2 goal = Goal(step_++);
    for (size_t i = 0; i < world_.monsterCount(); ++i)
      world_.SetMonsterVelocity(i, (goal - world_.MonsterPosition(i)).Normalized() * kMonsterSpeed);
    for (size_t i = 0; i < world_.shotCount(); ++i) {
      const Vec2 p = world_.ShotPosition(i), w = Scene::Wrap(p, spread_);
      if (!(w == p)) world_.MoveShot(i, w);
    }
    world_.Step(kStep);
  }
  size_t pairs() const { return world_.pairs(); }

 private:
  Box2DV3World world_;
  float spread_;
  int step_ = 0;
};
#endif

// The floor: what the crowd needs and no more, in plain code. Monsters are
// counting-sorted into square cells each step (they are all alike, so their
// order is free to change); one pass over each cell and the cells ahead of it
// finds the pairs near enough to touch, which are pushed apart as many times
// as the other engines push; every shot counts the triggers it overlaps.
class PlainGridCrowd {
 public:
  explicit PlainGridCrowd(const Scene& scene)
      : monsters_(scene.monsters),
        shots_(scene.shots),
        shotVelocity_(scene.shotVelocity),
        spread_(std::sqrt(float(scene.monsters.size())) * 0.5f),
        // Shots wrap a little past 1.22 spreads out; the crowd stays inside.
        corner_(-1.3f * spread_),
        columns_(static_cast<int>(2.6f * spread_ / kCell) + 1),
        cellStart_(static_cast<size_t>(columns_) * columns_ + 1),
        sorted_(monsters_.size()),
        cellOfMonster_(monsters_.size()) {}

  void Step() {
    const Vec2 goal = Goal(step_++);
    for (Vec2& p : monsters_) p = p + (goal - p).Normalized() * (kMonsterSpeed * kStep);
    for (size_t i = 0; i < shots_.size(); ++i) shots_[i] = Scene::Wrap(shots_[i] + shotVelocity_[i] * kStep, spread_);
    SortIntoCells();
    FindNearPairs();
    for (int pass = 0; pass < kSolverIterations; ++pass)
      for (const auto& [i, j] : near_) Push(i, j);
    CountHits();
  }
  size_t pairs() const { return touching_ + hits_; }

 private:
  // Pairs closer than their radii and this are pushed: a pass may bring them
  // together.
  static constexpr float kNear = 0.05f;
  static constexpr float kReach = 2 * kMonsterRadius;
  // A monster and its margin fit in a cell and a shot meets a trigger closer
  // than that, so every meeting lies within the cells around.
  static constexpr float kCell = kReach + kNear;

  int Column(float x) const { return std::clamp(static_cast<int>((x - corner_) / kCell), 0, columns_ - 1); }
  int CellOf(Vec2 p) const { return Column(p.y) * columns_ + Column(p.x); }

  void SortIntoCells() {
    std::fill(cellStart_.begin(), cellStart_.end(), 0);
    for (size_t i = 0; i < monsters_.size(); ++i) ++cellStart_[(cellOfMonster_[i] = CellOf(monsters_[i])) + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    for (size_t i = 0; i < monsters_.size(); ++i) sorted_[cellStart_[cellOfMonster_[i]]++] = monsters_[i];
    // Each start moved to the next cell's; shift them back.
    std::copy_backward(cellStart_.begin(), cellStart_.end() - 1, cellStart_.end());
    cellStart_[0] = 0;
    monsters_.swap(sorted_);
  }

  void FindNearPairs() {
    near_.clear();
    for (int row = 0; row < columns_; ++row)
      for (int column = 0; column < columns_; ++column) {
        const int cell = row * columns_ + column;
        for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
          for (int j = i + 1; j < cellStart_[cell + 1]; ++j) KeepIfNear(i, j);
          // The cells ahead: the one to the right and the three above.
          const int ahead[4][2] = {{row, column + 1}, {row + 1, column - 1}, {row + 1, column}, {row + 1, column + 1}};
          for (const auto& [r, c] : ahead) {
            if (r >= columns_ || c < 0 || c >= columns_) continue;
            const int other = r * columns_ + c;
            for (int j = cellStart_[other]; j < cellStart_[other + 1]; ++j) KeepIfNear(i, j);
          }
        }
      }
    touching_ = 0;
    for (const auto& [i, j] : near_) touching_ += (monsters_[j] - monsters_[i]).SqrMagnitude() < kReach * kReach;
  }

  void KeepIfNear(int i, int j) {
    if ((monsters_[j] - monsters_[i]).SqrMagnitude() < (kReach + kNear) * (kReach + kNear)) near_.push_back({i, j});
  }

  void Push(int i, int j) {
    const Vec2 d = monsters_[j] - monsters_[i];
    const float dist2 = d.SqrMagnitude();
    if (dist2 >= kReach * kReach) return;
    const float dist = std::sqrt(dist2);
    const Vec2 normal = dist > 1e-6f ? d / dist : Vec2{1, 0};
    const Vec2 half = normal * (0.5f * (kReach - dist));
    monsters_[i] -= half;
    monsters_[j] += half;
  }

  void CountHits() {
    hits_ = 0;
    constexpr float reach = kShotRadius + kTriggerRadius;
    for (Vec2 shot : shots_) {
      const int row = Column(shot.y), column = Column(shot.x);
      for (int r = std::max(row - 1, 0); r <= std::min(row + 1, columns_ - 1); ++r)
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns_ - 1); ++c) {
          const int cell = r * columns_ + c;
          for (int j = cellStart_[cell]; j < cellStart_[cell + 1]; ++j)
            hits_ += (monsters_[j] - shot).SqrMagnitude() < reach * reach;
        }
    }
  }

  std::vector<Vec2> monsters_, shots_, shotVelocity_;
  float spread_, corner_;
  int columns_;
  std::vector<int> cellStart_;
  std::vector<Vec2> sorted_;
  std::vector<int> cellOfMonster_;
  std::vector<std::pair<int, int>> near_;
  size_t touching_ = 0, hits_ = 0;
  int step_ = 0;
};

// The timed part of a step, apart so callgrind can count it alone:
// --toggle-collect='*TimedStep*'.
template <class Crowd>
[[gnu::noinline]] void TimedStep(Crowd& crowd) {
  crowd.Step();
}

// One warmed-up crowd per engine, size and thread count, kept for every run
// the library makes of it (warming up 5,000 in Box2D takes a minute) and
// left to the end of the program rather than torn down.
template <class Crowd>
Crowd& WarmCrowd(int monsters, int threads) {
  static auto* crowds = new std::map<std::pair<int, int>, std::unique_ptr<Crowd>>;
  std::unique_ptr<Crowd>& crowd = (*crowds)[{monsters, threads}];
  if (!crowd) {
    if constexpr (std::is_constructible_v<Crowd, const Scene&, int>)
      crowd = std::make_unique<Crowd>(Scene(monsters), threads);
    else
      crowd = std::make_unique<Crowd>(Scene(monsters));
    for (int i = 0; i < kWarmUpSteps; ++i) crowd->Step();
  }
  return *crowd;
}

// The crowd's size is the first argument; the thread count, when there is
// a second, the second.
template <class Crowd, bool kThreaded = false>
void RunCrowd(benchmark::State& state) {
  Crowd& crowd = WarmCrowd<Crowd>(static_cast<int>(state.range(0)), kThreaded ? static_cast<int>(state.range(1)) : 1);
  g_allocations = 0;
  long steps = 0;
  g_counting = true;
  for (auto _ : state) {
    TimedStep(crowd);
    ++steps;
  }
  g_counting = false;
  state.counters["allocs_per_step"] = double(g_allocations.load()) / double(steps ? steps : 1);
  state.counters["pairs"] = double(crowd.pairs());
  if constexpr (requires { crowd.checksum(); }) state.counters["checksum"] = double(crowd.checksum());
}

void BM_OurPhysicsCrowd(benchmark::State& state) { RunCrowd<FilteredCrowd>(state); }
void BM_OurPhysicsCrowdOneLayer(benchmark::State& state) { RunCrowd<OneLayerCrowd>(state); }
void BM_OurPhysicsCrowdOffsetBody(benchmark::State& state) { RunCrowd<OffsetBodyCrowd>(state); }
void BM_Box2DCrowd(benchmark::State& state) { RunCrowd<Box2DCrowd>(state); }
void BM_PlainGridCrowd(benchmark::State& state) { RunCrowd<PlainGridCrowd>(state); }
void BM_OurPhysicsCrowdThreads(benchmark::State& state) { RunCrowd<FilteredCrowd, true>(state); }
void BM_OurPhysicsCrowdOneLayerThreads(benchmark::State& state) { RunCrowd<OneLayerCrowd, true>(state); }
void BM_OurPhysicsCrowdOffsetBodyThreads(benchmark::State& state) { RunCrowd<OffsetBodyCrowd, true>(state); }

// The same crowds on two and four threads, as BM_<crowd>/<size>/threads:<n>.
void OnThreads(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{2000, 5000, 10000}, {2, 4}})->ArgNames({"", "threads"});
}
void OnThreadsTimed(benchmark::internal::Benchmark* b) {
  OnThreads(b);
  b->UseRealTime()->Unit(benchmark::kMicrosecond);
}
void OnThreadsCounted(benchmark::internal::Benchmark* b) {
  OnThreads(b);
  b->Iterations(100);
}

BENCHMARK(BM_OurPhysicsCrowd)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPhysicsCrowdOneLayer)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPhysicsCrowdOffsetBody)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DCrowd)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainGridCrowd)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPhysicsCrowdThreads)->Name("BM_OurPhysicsCrowd")->Apply(OnThreadsTimed);
BENCHMARK(BM_OurPhysicsCrowdOneLayerThreads)->Name("BM_OurPhysicsCrowdOneLayer")->Apply(OnThreadsTimed);
BENCHMARK(BM_OurPhysicsCrowdOffsetBodyThreads)->Name("BM_OurPhysicsCrowdOffsetBody")->Apply(OnThreadsTimed);
// A fixed number of steps, for instruction counts under callgrind
// (--benchmark_filter=Counted).
BENCHMARK(BM_OurPhysicsCrowd)->Name("Counted/BM_OurPhysicsCrowd")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
BENCHMARK(BM_OurPhysicsCrowdOneLayer)->Name("Counted/BM_OurPhysicsCrowdOneLayer")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
BENCHMARK(BM_OurPhysicsCrowdOffsetBody)->Name("Counted/BM_OurPhysicsCrowdOffsetBody")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
BENCHMARK(BM_Box2DCrowd)->Name("Counted/BM_Box2DCrowd")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
BENCHMARK(BM_PlainGridCrowd)->Name("Counted/BM_PlainGridCrowd")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
// The threaded steps' checksums match the one-thread ones.
BENCHMARK(BM_OurPhysicsCrowdThreads)->Name("Counted/BM_OurPhysicsCrowd")->Apply(OnThreadsCounted);
BENCHMARK(BM_OurPhysicsCrowdOneLayerThreads)->Name("Counted/BM_OurPhysicsCrowdOneLayer")->Apply(OnThreadsCounted);
BENCHMARK(BM_OurPhysicsCrowdOffsetBodyThreads)->Name("Counted/BM_OurPhysicsCrowdOffsetBody")->Apply(OnThreadsCounted);

#ifdef SWARMBREAK_BOX2D_V3
void BM_Box2DV3Crowd(benchmark::State& state) { RunCrowd<Box2DV3Crowd>(state); }
void BM_Box2DV3CrowdThreads(benchmark::State& state) { RunCrowd<Box2DV3Crowd, true>(state); }
BENCHMARK(BM_Box2DV3Crowd)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DV3CrowdThreads)->Name("BM_Box2DV3Crowd")->Apply(OnThreadsTimed);
BENCHMARK(BM_Box2DV3Crowd)->Name("Counted/BM_Box2DV3Crowd")->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(100);
#endif

}  // namespace

BENCHMARK_MAIN();
