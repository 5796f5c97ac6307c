#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Entity.h"
#include "engine/render/ParticleLibrary.h"
#include "tests/engine/render/RenderSystemFixture.h"

namespace engine {
namespace {

// Effects whose particles stay where they are born, one unit across, drawn
// with the scene's red square.
class ParticleDrawScene : public testing::RenderScene {
 protected:
  ParticleDrawScene() {
    folder_ = std::filesystem::temp_directory_path() / ("swarmbreak_particle_draw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "still_spot.json")
        << R"({"duration": 1, "bursts": [{"time": 0, "count": 5}], "lifetime": 10, "speed": 0,
               "size": 1, "sprite": "red"})";
    std::ofstream(folder_ / "turned_spot.json")
        << R"({"duration": 1, "bursts": [{"time": 0, "count": 1}], "lifetime": 10, "speed": 0,
               "size": 1, "rotation": 45, "sprite": "red"})";
    ParticleLibrary::Instance().SetRoot(folder_);
  }
  ~ParticleDrawScene() override { std::filesystem::remove_all(folder_); }

  ParticleSystem* AddEffect(Vec2 at, const char* effect = "still_spot") {
    Entity* e = world.CreateEntity("Effect");
    e->SetActive(false);
    e->transform().SetPosition(Vec3(at));
    auto* particles = e->AddComponent<ParticleSystem>();
    particles->effect.name = effect;
    e->SetActive(true);
    return particles;
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(ParticleDrawScene, ParticlesInsideOrReachingIntoTheViewAreDrawnAndTheRestPassedOver) {
  AddEffect({0, 0});
  AddEffect({3.9f, 0});  // half a unit wide: its left edge is still inside
  AddEffect({20, 0});
  Draw();
  EXPECT_EQ(system().stats().renderersDrawn, 2);
  EXPECT_EQ(system().stats().culled, 1);
  EXPECT_EQ(system().stats().quads, 10);
  EXPECT_EQ(system().stats().geometryCalls, 1);
  EXPECT_TRUE(testing::Near(PixelAt({0, 0}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({3.45f, 0}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({1, 0}), kBackground));
}

TEST_F(ParticleDrawScene, ATurnedParticleIsDrawnTurned) {
  AddEffect({0, 0}, "turned_spot");
  Draw();
  // A unit square turned an eighth: its tips reach past the unturned
  // square's sides, and its sides fall short of that square's corners.
  EXPECT_TRUE(testing::Near(PixelAt({0.6f, 0}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0, -0.6f}), kRed));
  EXPECT_TRUE(testing::Near(PixelAt({0.42f, 0.42f}), kBackground));
}

}  // namespace
}  // namespace engine
