/*
 * Records a short scripted run of a small arena through FrameDriver, plays it back in a fresh
 * world and compares a position checksum taken after each Advance. The arena depends on input,
 * random numbers, frame times and clock reads, so a replay that gets one of them wrong ends up
 * with other positions. RecordRun and ReplayRun share BuildArena and Script, and both seed the
 * generator before building the arena, because building it already draws numbers. The remaining
 * tests give the driver unusable files and speeds, and check how a fast tick is split into frames.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/driver/FrameDriver.h"
#include "engine/driver/PositionChecksum.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoysticks.h"

namespace engine {
namespace {

// Reads the stick in Update but moves in FixedUpdate, so the path depends on how frames and fixed
// steps interleave as well as on the input.
class Steered : public Component {
 public:
  void Update() override { direction_ = Joystick::Get("Movement")->axes().Normalized(); }
  void FixedUpdate() override {
    transform().Translate(Vec3(direction_ * (3.0f * Time::fixedDeltaTime())));
  }

 private:
  Vec2 direction_;
};

class Chaser : public Component {
 public:
  explicit Chaser(Transform& target) : target_(target) {}
  // Drawn from the shared generator: another seed, or one extra draw before this, gives other
  // speeds and other checksums.
  void Awake() override { speed_ = Random::Range(1.0f, 2.5f); }
  void FixedUpdate() override {
    Vec2 to = target_.position().xy() - transform().position().xy();
    // Within 0.3 of the target the chaser jumps away instead of settling. The draw happens during
    // play, so a missing or extra step also shifts the numbers that later draws get.
    if (to.Magnitude() < 0.3f) {
      transform().SetPosition(Vec3(Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * 6.0f));
      return;
    }
    transform().Translate(Vec3(to.Normalized() * (speed_ * Time::fixedDeltaTime())));
  }

 private:
  Transform& target_;
  float speed_ = 0;
};

// Reads the wall clock twice a second and lets the value move it, the way
// stamina or daily rewards depend on real time.
class WallClockReader : public Component {
 public:
  explicit WallClockReader(int64_t& live) : live_(live) {}
  void Update() override {
    if (Time::time() < next_) return;
    // Counts on from the old due time, not from the current time, so a late frame does not delay
    // the reads after it.
    next_ += 0.5f;
    // The recorded clock starts at 1,700,000,000, which leaves 6 when divided by 7, so x goes 6,
    // 0, 1. A replay that let its own clock through, starting at 5, would give 5, 6, 0.
    int64_t now = FrameDriver::Current()->PassClockRead(live_++);
    transform().SetPosition({static_cast<float>(now % 7), 0, 0});
  }

 private:
  int64_t& live_;
  float next_ = 0;
};

// A short arena: a steered hero, chasers with random speeds and a clock
// reader; returns every entity whose position the checksum covers.
std::vector<Entity*> BuildArena(World& world, int64_t& liveClock) {
  world.System<VirtualJoysticks>().Add("Movement", {.radius = 40});
  std::vector<Entity*> all;
  Entity* hero = world.CreateEntity("Hero");
  hero->AddComponent<Steered>();
  all.push_back(hero);
  for (int i = 0; i < 30; ++i) {
    Entity* c = world.CreateEntity("Chaser");
    c->transform().SetPosition(Vec3(Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * 5.0f));
    c->AddComponent<Chaser>(hero->transform());
    all.push_back(c);
  }
  Entity* clock = world.CreateEntity("Clock");
  clock->AddComponent<WallClockReader>(liveClock);
  all.push_back(clock);
  return all;
}

// What the player does: uneven frame times, a circling drag, then keys.
void Script(FrameDriver& driver, int frame) {
  const float angle = frame * 0.1f;
  if (frame == 10) driver.Queue({InputEventType::PointerDown, 200, 600});
  // The drag circles the press point at 50 units, beyond the stick's radius of 40, about once
  // every 63 frames.
  if (frame > 10 && frame < 150)
    driver.Queue({InputEventType::PointerMove, 200 + 50 * std::cos(angle), 600 + 50 * std::sin(angle)});
  if (frame == 150) driver.Queue({InputEventType::PointerUp, 210, 610});
  if (frame == 160) driver.Queue({InputEventType::KeyDown, 0, 0, SDL_SCANCODE_D});
  if (frame == 200) driver.Queue({InputEventType::KeyUp, 0, 0, SDL_SCANCODE_D});
}

// Long enough to take in the last scripted event, the key release at frame 200.
constexpr int kFrames = 240;

std::string RecordingPath() {
  // Named after the running test so that tests do not overwrite each other's recording; this works
  // only while a test is running.
  return ::testing::TempDir() + "/replay_test_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The default of -1 matches no frame, so an ordinary run makes no extra clock read.
std::vector<uint64_t> RecordRun(const std::string& path, int extraClockReadAt = -1) {
  Random::Seed(77);
  World world;
  FrameDriver driver(world);
  driver.SetSpeed(1.5);
  // The seed written here has to be the one given to Random::Seed above, since ReplayRun seeds
  // from the recording. ReplayRun also sets no speed, so the 1.5 must come from the file.
  EXPECT_TRUE(driver.StartRecording(path, 77, {"picker", "chest-closer"}));
  int64_t liveClock = 1'700'000'000;
  std::vector<Entity*> all = BuildArena(world, liveClock);
  std::vector<uint64_t> sums;
  for (int frame = 0; frame < kFrames; ++frame) {
    Script(driver, frame);
    // This read comes from the test and not from an arena component, so a replay of the same arena
    // does not ask for it and falls out of step.
    if (frame == extraClockReadAt) driver.PassClockRead(liveClock);
    // Frame times cycle through seven values from about 16.7 to 34.7 ms, so the number of fixed
    // steps in a frame varies.
    driver.Advance(1.0 / 60 + (frame % 7) * 0.003);
    sums.push_back(PositionChecksum(all));
  }
  return sums;
}

std::vector<uint64_t> ReplayRun(const std::string& path) {
  Random::Seed(1);  // whatever the caller had; the recording's seed wins
  World world;
  FrameDriver driver(world);
  EXPECT_TRUE(driver.StartReplay(path));
  EXPECT_EQ(driver.replayAssists(), (std::vector<std::string>{"picker", "chest-closer"}));
  // Has to stand between StartReplay, which supplies the seed, and BuildArena, which makes the
  // first draws.
  Random::Seed(driver.replaySeed());
  int64_t liveClock = 5;  // a different wall clock: the recorded reads must be used
  std::vector<Entity*> all = BuildArena(world, liveClock);
  std::vector<uint64_t> sums;
  // The player's script and the live frame time are ignored while replaying.
  for (int frame = 0; driver.Advance(0.25); ++frame) {
    Script(driver, frame);
    sums.push_back(PositionChecksum(all));
  }
  // Advance also returns false when a replay breaks off, so the end of the loop alone does not
  // show that the recording was played through.
  EXPECT_FALSE(driver.replayOutOfStep());
  return sums;
}

TEST(DriverReplay, ARecordedRunReplaysWithTheSamePositionsEveryFrame) {
  const std::string path = RecordingPath();
  std::vector<uint64_t> recorded = RecordRun(path);
  std::vector<uint64_t> replayed = ReplayRun(path);
  // Checked first, so that a replay cut short shows up as a wrong length and not as a long list of
  // differing sums.
  ASSERT_EQ(replayed.size(), recorded.size());
  EXPECT_EQ(replayed, recorded);
  // The run must actually have moved, or equal checksums prove nothing.
  EXPECT_NE(recorded[20], recorded[200]);
  std::remove(path.c_str());
}

TEST(DriverReplay, AReplayThatGoesOutOfStepStopsAndSaysWhere) {
  const std::string path = RecordingPath();
  RecordRun(path, /*extraClockReadAt=*/100);
  LogCapture log;
  // Same seed as RecordRun, which leaves the extra clock read as the difference between the two
  // runs.
  Random::Seed(77);
  World world;
  FrameDriver driver(world);
  ASSERT_TRUE(driver.StartReplay(path));
  int64_t liveClock = 0;
  BuildArena(world, liveClock);
  int frames = 0;
  while (driver.Advance(0.25)) ++frames;
  EXPECT_TRUE(driver.replayOutOfStep());
  EXPECT_LT(frames, kFrames);
  EXPECT_EQ(log.Count("Replay out of step"), 1);
  std::remove(path.c_str());
}

TEST(DriverReplay, FilesThatAreNotRecordingsAreRefused) {
  const std::string path = RecordingPath();
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("hello\n", f);
  std::fclose(f);
  LogCapture log;
  World world;
  FrameDriver driver(world);
  EXPECT_FALSE(driver.StartReplay(path));
  // A file that cannot be opened gets a different message from one with the wrong content.
  EXPECT_FALSE(driver.StartReplay(path + ".missing"));
  EXPECT_TRUE(log.Contains("Not a recording of this game"));
  EXPECT_TRUE(log.Contains("Cannot read the recording"));
  std::remove(path.c_str());
}

// A recording's header as a hand or a damaged file may leave it.
std::string WriteHeader(const std::string& path, const std::string& speed, const std::string& assists = "assists") {
  std::FILE* f = std::fopen(path.c_str(), "w");
  // The assists text fills a whole line, so a caller can put something else in its place. The one
  // frame lasts 1/60 s, written as a hexadecimal float.
  std::fprintf(f, "swarmbreak-recording 2\nseed 3\nspeed %s\n%s\nF 0x1.1111111111111p-6\n", speed.c_str(),
               assists.c_str());
  std::fclose(f);
  return path;
}

TEST(DriverReplay, OnlyAPlayableSpeedInTheHeaderStartsAReplay) {
  const std::string path = RecordingPath();
  for (const char* speed : {"0x0p+0", "nan", "-0x1p+0", "inf", "0x1.dcd65p+29" /* 1e9 */, "0x1.02p+6" /* 64.5 */}) {
    SCOPED_TRACE(speed);
    LogCapture log;
    World world;
    FrameDriver driver(world);
    EXPECT_FALSE(driver.StartReplay(WriteHeader(path, speed)));
    EXPECT_TRUE(log.Contains("cannot be played")) << "not a silent refusal";
  }
  // 64 itself is still playable, while 64.5 above is not.
  for (const char* speed : {"0x1p+6" /* 64 */, "0x1p-4"}) {
    SCOPED_TRACE(speed);
    World world;
    FrameDriver driver(world);
    EXPECT_TRUE(driver.StartReplay(WriteHeader(path, speed)));
  }
  std::remove(path.c_str());
}

TEST(DriverReplay, AHeaderWithoutTheAssistsLineIsNotARecording) {
  const std::string path = RecordingPath();
  {
    LogCapture log;
    World world;
    FrameDriver driver(world);
    // Puts a frame line where the assists line belongs, so the header runs straight from the speed
    // into the frames.
    EXPECT_FALSE(driver.StartReplay(WriteHeader(path, "0x1p+0", "F 0x1p-6")));
    EXPECT_TRUE(log.Contains("Not a recording of this game"));
  }
  World world;
  FrameDriver driver(world);
  EXPECT_TRUE(driver.StartReplay(WriteHeader(path, "0x1p+0", "assists")));
  EXPECT_TRUE(driver.replayAssists().empty()) << "a run without assists is recorded as such";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DriverSpeed, AnUnplayableSpeedIsRefusedAndTheSpeedKept) {
  World world;
  FrameDriver driver(world);
  ASSERT_TRUE(driver.SetSpeed(2));
  // 65 lies just past the limit, 1e30 does not fit a 64-bit integer, and NaN makes every ordered
  // comparison false, so a plain range test can let it through.
  for (double speed : {0.0, -1.0, 65.0, 1e9, 1e30, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(speed);
    EXPECT_FALSE(driver.SetSpeed(speed));
    EXPECT_EQ(driver.speed(), 2);
  }
}

TEST(DriverSpeed, AFastTickPlaysOrdinaryFramesAndLosesNoGameTime) {
  struct Case {
    double speed;
    int64_t frames;
  };
  // The frames per tick are the speed rounded up: 2.5 needs three frames, while 0.5 still plays
  // one.
  for (Case c : {Case{1, 1}, Case{0.5, 1}, Case{4, 4}, Case{20, 20}, Case{2.5, 3}}) {
    SCOPED_TRACE(c.speed);
    World world;
    FrameDriver driver(world);
    driver.SetSpeed(c.speed);
    for (int tick = 0; tick < 30; ++tick) driver.Advance(1.0 / 60);
    // At speed 2.5, 30 ticks play 90 frames and cover 0.5 s * 2.5 = 1.25 s of game time.
    EXPECT_EQ(world.clock().frameCount, 30 * c.frames);
    EXPECT_NEAR(world.clock().time, 0.5 * c.speed, 1e-6) << "even 20× is under the frame-time cap per frame";
  }
}

}  // namespace
}  // namespace engine
