// The real battle scene, built from the shipped templates as the program
// builds it, held at a fixed crowd: chapter 1's monster kinds around a hero
// that cannot die, its four main weapons at level 5 firing, gems on the
// ground in proportion. Whatever dies is topped up between frames and the
// drops on the ground are held level, so every measured frame plays the
// same load.
//
// Per load it reports one frame's simulation (update, fixed steps, routines,
// tweens, contacts), the physics steps in it, and its draw split into our
// building of it (culling, quads, sorting, batching, the interface) and SDL's
// rasterising, on the software renderer and on SDL's OpenGL renderer (when
// there is an X display); the heap allocations of a frame (through operator
// new and, apart, through SDL's memory functions) and the peak memory. A
// second benchmark draws each frame again through a bare floor of its own
// (its sprites, particles, lines and glyphs, by plain code) and reports the
// world's draw over it. The Counted/ runs play (and bare-draw) a fixed number
// of frames for instruction counts under callgrind (bench/battle_callgrind.sh).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPicker.h"
#include "bench/support/BareBattleDraw.h"
#include "bench/support/RasteriserClock.h"
#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/GamePlay.h"
#include "app/ProgramServices.h"
#include "battle/ButtonLearnSkill.h"
#include "battle/EnemyBase.h"
#include "battle/ICharacterSkill.h"
#include "battle/MainCharacter.h"
#include "battle/SkillHandle.h"
#include "battle/SpawnerManager.h"
#include "common/StringConst.h"
#include "engine/core/JobSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/driver/Application.h"
#include "engine/i18n/Localization.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/GameDynamicData.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace swarmbreak;
using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60.0;
// The hero's weapons under load, each at its top level.
constexpr SkillName kLoadout[] = {
    SkillName::PISTOL,     SkillName::SWORD,   SkillName::KNIFE,     SkillName::CLAW,
    // Straight shots and bursts, curved and returning throws: the evolved
    // forms fire the most of each family.
    SkillName::SHOTGUN_S,  SkillName::GRENADE_LAUNCHER_S, SkillName::FIRE_BALL, SkillName::STORM_S,
    SkillName::LASER_S_2,  SkillName::YOYO_S,  SkillName::BOOMERANG_S, SkillName::BRICKS_S,
    SkillName::BOTTLE_GAS_S,
    // Roaming bouncers, fields, orbits and beams, strikes at positions: the
    // plain storm comes after the burst that replaces it, so both fight.
    SkillName::DRILL_S,    SkillName::BALL_S,  SkillName::STORM,     SkillName::DANCING_SWORD_S,
    SkillName::GRAVITY_FIELD_S, SkillName::LASER, SkillName::CHAIN_LIGHTNING, SkillName::RAIN_FIRE,
    SkillName::RAIN_ICE,   SkillName::SONIC_BOOM_S, SkillName::BALISTA_S,
};
// One gem on the ground for every four monsters.
constexpr int kMonstersPerGem = 4;
// Half a minute of battle: long enough for a fresh crowd to close in and pack
// round the hero, and for every pool and list to grow past the peaks of
// kills, effects and numbers that the load makes.
constexpr int kWarmUpFrames = 1800;
// Then two seconds of it drawn, as every kind of sprite, shot and effect
// shows in turn.
constexpr int kDrawnWarmUpFrames = 120;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Timestamps the phases of a frame from the world's own hooks: one system
// runs before every other, one right after the sprite draw (the render
// system is at order 0) and around the physics, one after everything.
// The rasteriser's clock is read at the draw's start and end, so the draw
// splits into our building of it and SDL's rasterising.
struct FramePhases {
  Clock::time_point start, drawStart, worldDrawn, end, physicsStart;
  double physics = 0;
  int fixedSteps = 0;
  double rasterAtDrawStart = 0, rasterAtEnd = 0;
  // What the renderer still had to do once the frame was handed over (a
  // GPU renderer draws what was queued then).
  double finish = 0;

  double simulation() const { return Seconds(drawStart - start); }
  double draw() const { return Seconds(end - drawStart) + finish; }
  double rasteriser() const { return rasterAtEnd - rasterAtDrawStart + finish; }
  double drawBuilding() const { return draw() - rasteriser(); }
};

class PhaseMark : public engine::WorldSystem {
 public:
  enum class Place { First, AfterWorldDraw, Last };
  PhaseMark(FramePhases& phases, Place place) : phases_(phases), place_(place) {}
  int order() const override {
    switch (place_) {
      case Place::First: return INT_MIN;
      case Place::AfterWorldDraw: return 1;
      case Place::Last: return INT_MAX;
    }
    return 0;
  }
  void BeforeUpdate() override {
    if (place_ != Place::First) return;
    phases_.start = Clock::now();
    phases_.physics = 0;
    phases_.fixedSteps = 0;
  }
  void FixedStep() override {
    if (place_ == Place::First) {
      phases_.physicsStart = Clock::now();
    } else if (place_ == Place::AfterWorldDraw) {
      phases_.physics += Seconds(Clock::now() - phases_.physicsStart);
      ++phases_.fixedSteps;
    }
  }
  void Render() override {
    const auto now = Clock::now();
    if (place_ == Place::First) {
      phases_.drawStart = now;
      phases_.rasterAtDrawStart = bench::RasteriserClock::Seconds();
    }
    if (place_ == Place::AfterWorldDraw) phases_.worldDrawn = now;
    if (place_ == Place::Last) {
      phases_.end = now;
      phases_.rasterAtEnd = bench::RasteriserClock::Seconds();
    }
  }

 private:
  FramePhases& phases_;
  Place place_;
};

// A world system is made by World::System<T>() from the world alone; these
// three carry their place in their type.
template <PhaseMark::Place P>
class PhaseMarkAt : public PhaseMark {
 public:
  static FramePhases* phases;
  explicit PhaseMarkAt(engine::World&) : PhaseMark(*phases, P) {}
};
template <PhaseMark::Place P>
FramePhases* PhaseMarkAt<P>::phases = nullptr;

// A monster kind as chapter 1 last names it.
struct MonsterKind {
  const engine::Template* prefab = nullptr;
  int hp = 1;
  float mSpeed = 1;
};

std::string PeakMemoryLine(const char* key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return line;
  return {};
}

double PeakMemoryMB() {
  const std::string line = PeakMemoryLine("VmHWM:");
  return line.empty() ? 0 : std::stod(line.substr(6)) / 1024.0;
}

// Starts the peak over from what is resident now.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Where the battle is drawn: SDL's software renderer on an off-screen surface
// (the fallback where there is no GPU), or its OpenGL renderer on a window of
// the X display, the path a phone's GPU takes (Mesa's software OpenGL here).
enum class Output { Software, OpenGl };

// The program's start-up (app/main.cpp) drawing on the software renderer at
// first, and the battle scene loaded.
class Battle {
 public:
  Battle() : content_(SWARMBREAK_CONTENT_DIR), services_(SWARMBREAK_CONTENT_DIR), app_(RunOptionsFor()) {
    engine::testing::AllocationCounter::CountSdlAllocations();
    engine::Log::SetQuiet(true);
    options_.run = RunOptionsFor();
    options_.profileFolder = profileFolder_.string();
    std::filesystem::create_directories(profileFolder_);
    if (!app_.Start() || !content_.Prepare()) std::abort();
    services_.Open(options_);
    engine::World& world = app_.world();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine::Application::kWindowWidth,
                                              engine::Application::kWindowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    software_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = software_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    content_.AttachAtlas(world, renderer_);
    services_.Attach(world);
    engine::Localization::UseCurrent(&services_.texts());
    content_.LoadTuning();
    world.System<AutoPicker>();
    PhaseMarkAt<PhaseMark::Place::First>::phases = &phases_;
    PhaseMarkAt<PhaseMark::Place::AfterWorldDraw>::phases = &phases_;
    PhaseMarkAt<PhaseMark::Place::Last>::phases = &phases_;
    world.System<PhaseMarkAt<PhaseMark::Place::First>>();
    world.System<PhaseMarkAt<PhaseMark::Place::AfterWorldDraw>>();
    world.System<PhaseMarkAt<PhaseMark::Place::Last>>();
    GameDynamicData::SelectChapterLevel = 1;
    RegisterGamePlay(world, [](const RunSummary&) {});
    world.scenes().LoadScene(kGamePlayScene);
    for (int i = 0; i < 3; ++i) Frame();
    TakeOverTheField();
  }

  ~Battle() {
    app_.world().System<engine::RenderSystem>().SetRenderer(nullptr);
    services_.Close();
    SDL_DestroyRenderer(software_);
    SDL_FreeSurface(surface_);
    if (gl_) SDL_DestroyRenderer(gl_);
    if (window_) SDL_DestroyWindow(window_);
    std::filesystem::remove_all(profileFolder_);
  }

  engine::World& world() { return app_.world(); }
  // The physics on this many threads from now on (the run plays the same).
  void UsePhysicsThreads(int threads) {
    world().System<engine::PhysicsWorld>().UseJobs(threads > 1 ? &physicsJobs_ : nullptr);
  }
  SDL_Renderer* renderer() const { return renderer_; }
  Output output() const { return renderer_ == software_ ? Output::Software : Output::OpenGl; }

  // Draws from now on through `output`, the art made again for its
  // renderer; false when there is no such renderer here (no X display).
  bool UseOutput(Output output) {
    SDL_Renderer* wanted = output == Output::Software ? software_ : OpenGlRenderer();
    if (!wanted) return false;
    if (wanted == renderer_) return true;
    renderer_ = wanted;
    content_.AttachAtlas(world(), renderer_);
    // The first frame on the new renderer makes its flash and glyph pages.
    Frame();
    return true;
  }
  const FramePhases& phases() const { return phases_; }

  // Sets the crowd and plays until it has settled at that size.
  void Hold(int monsters) {
    monsters_ = monsters;
    itemsHeld_ = -1;
    ResetPeakMemory();
    const std::vector<engine::Entity*>& living = Living();
    for (size_t i = static_cast<size_t>(monsters); i < living.size(); ++i) Pools().Despawn(*living[i]);
    SpreadCrowd();
    // Nothing is drawn while the crowd settles: the frames go faster.
    auto& render = world().System<engine::RenderSystem>();
    render.SetRenderer(nullptr);
    for (int i = 0; i < kWarmUpFrames; ++i) {
      TopUp();
      Frame();
    }
    render.SetRenderer(renderer_);
    // The draw settles too: the first drawn frames make the hit-flash pages
    // for the renderer and what the renderer keeps on first use (glyphs,
    // the software renderer's copies of the pages per kind of blit).
    for (int i = 0; i < kDrawnWarmUpFrames; ++i) {
      TopUp();
      Frame();
    }
    // The hero stands still, so the pick-ups that fall out of its reach pile
    // up for good; from now on the pile stays as the warm-up left it, or
    // every frame would play a larger load than the last.
    itemsHeld_ = static_cast<int>(Pools().Spawned(StringConst::POOL_ITEM_NAME).size());
  }

  // What one frame allocated: through operator new, and through SDL.
  struct Allocations {
    long news = 0, sdl = 0;
  };
  // The load put back as it was, then one frame, timed by its phases; the
  // allocations are those of the frame alone.
  [[gnu::noinline]] Allocations PlayFrame() {
    TopUp();
    engine::testing::AllocationCounter allocations;
    Frame();
    return {allocations.count(), allocations.sdlCount()};
  }

  int LiveMonsters() { return static_cast<int>(Living().size()); }
  int GemsOnTheGround() { return static_cast<int>(Pools().Spawned(StringConst::POOL_EXP_NAME).size()); }
  int Shots() { return static_cast<int>(Pools().Spawned(StringConst::POOL_BULLET_NAME).size()); }
  float TimeScale() { return world().clock().timeScale; }
  int WeaponsAtLevel() {
    int n = 0;
    for (SkillName weapon : kLoadout)
      if (skills_->IsAtTopLevel(weapon)) ++n;
    return n;
  }

 private:
  static engine::RunOptions RunOptionsFor() {
    engine::RunOptions run;
    run.headless = true;
    run.seed = 1;
    return run;
  }

  engine::PoolManager& Pools() { return world().System<engine::PoolManager>(); }

  void Frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    app_.driver().Advance(kFrameSeconds);
    phases_.finish = 0;
    if (renderer_ == gl_) {
      // The queued frame drawn to the end, as a present would wait for it.
      const Clock::time_point start = Clock::now();
      SDL_RenderFlush(renderer_);
      glFinish_();
      phases_.finish = Seconds(Clock::now() - start);
    }
  }

  // A window of the program's size on the X display, drawn by OpenGL.
  SDL_Renderer* OpenGlRenderer() {
    if (gl_ || glTried_) return gl_;
    glTried_ = true;
    if (!std::getenv("DISPLAY")) return nullptr;
    // The program runs headless here, which picks SDL's dummy video.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // As the program's own renderer has it, SDL queues the draw and sends it in one go.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow("Swarmbreak bench", 0, 0, engine::Application::kWindowWidth,
                               engine::Application::kWindowHeight, SDL_WINDOW_OPENGL);
    if (window_) gl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (gl_ && glFinish_) SDL_SetRenderDrawBlendMode(gl_, SDL_BLENDMODE_BLEND);
    if (!gl_ || !glFinish_) {
      std::fprintf(stderr, "No OpenGL renderer: %s\n", SDL_GetError());
      gl_ = nullptr;
    }
    return gl_;
  }

  // The bench holds the crowd instead of the chapter's schedule: the spawner
  // stops spawning but keeps its attack table for the kinds brought in here,
  // and the hero has its weapons, no more level-ups to offer, and cannot die.
  void TakeOverTheField() {
    engine::Entity* heroEntity = world().FindWithTag(StringConst::TAG_PLAYER);
    SpawnerManager* spawner = SpawnerManager::Instance();
    if (!heroEntity || !spawner || !spawner->curChapterData) std::abort();
    hero_ = heroEntity->GetComponent<MainCharacter>();
    skills_ = heroEntity->GetComponent<SkillHandle>();
    spawner->isTimeout = true;
    std::map<int, MonsterKind> kinds;
    for (const WaveMonsterData& wave : spawner->curChapterData->waves)
      for (const MonsterContainerData& container : wave.containers) {
        const MonsterSettingSpawn& setting = container.monsterSetting;
        kinds[setting.idMonster] = {setting.PrefabMonster.get(), setting.hp, setting.mSpeed};
        spawner->dictUnitAttack[setting.idMonster] = setting.atk;
      }
    for (const auto& [id, kind] : kinds)
      if (kind.prefab) kinds_.push_back(kind);
    for (SkillName weapon : kLoadout) skills_->LearnToTopLevel(weapon);
    hero_->level = hero_->maxLevel;
    // Enough that no crowd can take it all within one frame.
    hero_->SetHpMax(1'000'000'000);
    gem_ = engine::TemplateLibrary::Instance().Load("Items/GemSmall");
    if (kinds_.empty() || !gem_) std::abort();
  }

  const std::vector<engine::Entity*>& Living() {
    living_.clear();
    for (engine::Entity* e : Pools().Spawned(StringConst::POOL_OPPONENT_NAME))
      if (auto* monster = e->GetComponent<EnemyBase>(); monster && monster->IsAlive()) living_.push_back(e);
    return living_;
  }

  engine::Vec3 HeroPosition() const { return hero_->transform().position(); }

  void SpawnMonster(engine::Vec3 at) {
    const MonsterKind& kind = kinds_[nextKind_++ % kinds_.size()];
    GameDynamicData::hpMonster = kind.hp;
    GameDynamicData::mSpeedMonster = kind.mSpeed;
    if (engine::Entity* m = Pools().Spawn(StringConst::POOL_OPPONENT_NAME, *kind.prefab, at, 0))
      m->transform().SetLocalScale(kind.prefab->root().scale);
  }

  // A new crowd starts packed round the hero, as a long fight leaves it.
  void SpreadCrowd() {
    const float spread = std::sqrt(static_cast<float>(monsters_)) * 0.3f + 1.0f;
    for (int i = LiveMonsters(); i < monsters_; ++i)
      SpawnMonster(SpawnerManager::RingPosition(HeroPosition(), 1.0f + spread * engine::Random::Value()));
  }

  // What died comes back on the spawner's ring; collected gems are scattered
  // again out of the collector's reach.
  void TopUp() {
    hero_->SetHpRemaining(hero_->HpMax());
    for (int i = LiveMonsters(); i < monsters_; ++i)
      SpawnMonster(SpawnerManager::RingPosition(HeroPosition(), 7.0f + engine::Random::Value()));
    // Drops pile up where the hero never walks: the oldest go first.
    const int gems = monsters_ / kMonstersPerGem;
    KeepAtMost(StringConst::POOL_EXP_NAME, gems);
    if (itemsHeld_ >= 0) KeepAtMost(StringConst::POOL_ITEM_NAME, itemsHeld_);
    for (int i = GemsOnTheGround(); i < gems; ++i) {
      const engine::Vec3 at = SpawnerManager::RingPosition(HeroPosition(), 2.0f + 5.0f * engine::Random::Value());
      Pools().Spawn(StringConst::POOL_EXP_NAME, *gem_, at, 0);
    }
  }

  // One of its own for each run: two benches sharing a profile would wait on
  // each other's saves mid-frame and log the refusals.
  void KeepAtMost(std::string_view pool, int count) {
    const std::vector<engine::Entity*>& onTheGround = Pools().Spawned(pool);
    while (static_cast<int>(onTheGround.size()) > count) Pools().Despawn(*onTheGround.front());
  }

  std::filesystem::path profileFolder_ =
      std::filesystem::temp_directory_path() / ("swarmbreak-bench-battle-" + std::to_string(getpid()));
  ProgramOptions options_;
  GameContent content_;
  ProgramServices services_;
  engine::JobSystem physicsJobs_{3};  // outlives the world that uses it
  engine::Application app_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* gl_ = nullptr;
  void (*glFinish_)() = nullptr;
  bool glTried_ = false;
  SDL_Renderer* renderer_ = nullptr;  // the one drawn on now
  FramePhases phases_;
  MainCharacter* hero_ = nullptr;
  SkillHandle* skills_ = nullptr;
  std::vector<MonsterKind> kinds_;
  const engine::Template* gem_ = nullptr;
  std::vector<engine::Entity*> living_;
  size_t nextKind_ = 0;
  int monsters_ = 0;
  int itemsHeld_ = -1;  // the pick-ups kept on the ground; -1 while the load settles
};

// One battle for the whole program, grown from load to load and drawn on
// the output asked for; left to the end of the program rather than torn
// down, its physics on `threads`. Null when that output cannot be had here.
Battle* BattleHolding(int monsters, Output output = Output::Software, int threads = 1) {
  static Battle* battle = new Battle;
  static int held = 0;
  if (!battle->UseOutput(output)) return nullptr;
  battle->UsePhysicsThreads(threads);
  if (held != monsters) {
    battle->Hold(monsters);
    held = monsters;
  }
  return battle;
}

Battle& SoftwareBattleHolding(int monsters) { return *BattleHolding(monsters); }

void ReportLoad(benchmark::State& state, Battle& battle) {
  state.counters["monsters"] = battle.LiveMonsters();
  state.counters["gems"] = battle.GemsOnTheGround();
  state.counters["shots"] = battle.Shots();
  auto& render = battle.world().System<engine::RenderSystem>();
  state.counters["drawn"] = render.stats().renderersDrawn;
  state.counters["draw_calls"] = render.stats().geometryCalls;
  state.counters["numbers_drawn"] = static_cast<double>(
      std::count_if(render.drawList().begin(), render.drawList().end(),
                    [](engine::Renderer* r) { return dynamic_cast<engine::TextRenderer*>(r) != nullptr; }));
  state.counters["peak_MB"] = PeakMemoryMB();
  state.counters["time_scale"] = battle.TimeScale();
  state.counters["weapons"] = battle.WeaponsAtLevel();
}

// The frame's time is its simulation and its draw; the draw splits into our
// building of it (culling, quads, sorting, batching, the interface's meshes)
// and SDL's rasterising of what was built.
void BM_BattleFrame(benchmark::State& state, Output output, bool threaded) {
  const int threads = threaded ? static_cast<int>(state.range(1)) : 1;
  Battle* held = BattleHolding(static_cast<int>(state.range(0)), output, threads);
  if (!held) return state.SkipWithError("no OpenGL renderer on this display");
  Battle& battle = *held;
  const FramePhases& p = battle.phases();
  double simulation = 0, physics = 0, worldDraw = 0, draw = 0, building = 0, rasteriser = 0;
  long allocations = 0, sdlAllocations = 0, frames = 0, steps = 0;
  for (auto _ : state) {
    const Battle::Allocations made = battle.PlayFrame();
    allocations += made.news;
    sdlAllocations += made.sdl;
    simulation += p.simulation();
    physics += p.physics;
    steps += p.fixedSteps;
    worldDraw += Seconds(p.worldDrawn - p.drawStart);
    draw += p.draw();
    building += p.drawBuilding();
    rasteriser += p.rasteriser();
    ++frames;
    state.SetIterationTime(p.simulation() + p.draw());
  }
  const double n = frames ? double(frames) : 1.0;
  state.counters["sim_ms"] = simulation * 1e3 / n;
  state.counters["physics_ms"] = physics * 1e3 / n;
  state.counters["physics_step_ms"] = steps ? physics * 1e3 / double(steps) : 0;
  state.counters["world_draw_ms"] = worldDraw * 1e3 / n;
  state.counters["draw_ms"] = draw * 1e3 / n;
  state.counters["build_draw_ms"] = building * 1e3 / n;
  state.counters["raster_ms"] = rasteriser * 1e3 / n;
  // The share of the frame the goal at 5,000 is set on.
  state.counters["sim_build_ms"] = (simulation + building) * 1e3 / n;
  state.counters["allocs_per_frame"] = double(allocations) / n;
  state.counters["sdl_allocs_per_frame"] = double(sdlAllocations) / n;
  ReportLoad(state, battle);
}

// Apart, so callgrind can count it alone.
[[gnu::noinline]] void SubmitBareDraw(SDL_Renderer* renderer, const bench::BareBattleDraw& floor) {
  SDL_RenderClear(renderer);
  floor.Submit(renderer);
}

// Each frame of the held battle is drawn by the world as the game draws it,
// then again by the bare floor (bench/support/BareBattleDraw.h): the time
// is the floor's, and draw_over_floor is the world's draw of the same
// frames over it.
void BM_BattleBareDraw(benchmark::State& state) {
  Battle& battle = SoftwareBattleHolding(static_cast<int>(state.range(0)));
  auto& system = battle.world().System<engine::RenderSystem>();
  const FramePhases& p = battle.phases();
  bench::BareBattleDraw floor;
  double worldDraw = 0, floorDraw = 0;
  for (auto _ : state) {
    battle.PlayFrame();
    worldDraw += Seconds(p.worldDrawn - p.drawStart);
    floor.Take(system, system.mainCamera()->ProjectionFor(
                           {engine::Application::kWindowWidth, engine::Application::kWindowHeight}));
    CALLGRIND_START_INSTRUMENTATION;
    const Clock::time_point start = Clock::now();
    SubmitBareDraw(battle.renderer(), floor);
    const double seconds = Seconds(Clock::now() - start);
    CALLGRIND_STOP_INSTRUMENTATION;
    floorDraw += seconds;
    state.SetIterationTime(seconds);
  }
  const bench::BareBattleDraw::Counts& drawn = floor.counts();
  state.counters["sprites"] = drawn.sprites;
  state.counters["particles"] = drawn.particles;
  state.counters["glyphs"] = drawn.glyphs;
  state.counters["line_quads"] = drawn.lines;
  state.counters["rigs_left_out"] = drawn.rigsLeftOut;
  state.counters["textures"] = floor.textures();
  state.counters["draw_over_floor"] = floorDraw > 0 ? worldDraw / floorDraw : 0;
}

// A fixed number of frames of the held battle; callgrind counts only these
// (bench/battle_callgrind.sh starts its instrumentation here).
void BM_BattleCounted(benchmark::State& state) {
  Battle& battle = SoftwareBattleHolding(static_cast<int>(state.range(0)));
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) battle.PlayFrame();
  CALLGRIND_STOP_INSTRUMENTATION;
  ReportLoad(state, battle);
}

void Loads(benchmark::internal::Benchmark* b) {
  for (int monsters : {500, 2000, 5000, 10000}) b->Arg(monsters);
}
// The physics on four threads: BM_BattleFrame/<output>/<monsters>/threads:4.
void LoadsOnFourThreads(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{5000, 10000}, {4}})->ArgNames({"", "threads"});
}

BENCHMARK_CAPTURE(BM_BattleFrame, software, Output::Software, false)
    ->Apply(Loads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleFrame, gl, Output::OpenGl, false)
    ->Apply(Loads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleFrame, software, Output::Software, true)
    ->Apply(LoadsOnFourThreads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleFrame, gl, Output::OpenGl, true)
    ->Apply(LoadsOnFourThreads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleBareDraw)->Apply(Loads)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleCounted)->Name("Counted/BM_BattleFrame")->Apply(Loads)->Iterations(60);
BENCHMARK(BM_BattleBareDraw)->Name("Counted/BM_BattleBareDraw")->Apply(Loads)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
