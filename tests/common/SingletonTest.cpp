/*
 * Tests how Singleton finds, makes and forgets its instance. Instance() gives back the known
 * component, or an active one placed in the world, or as a last step makes a new one on an entity
 * named after the type. Exists() only reports and makes nothing. The log line written on creation
 * is what tells a found instance from a new one.
 */
#include <gtest/gtest.h>

#include "common/Singleton.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

struct PatrolClock : Singleton<PatrolClock> {
  // This text becomes the name of the made entity and appears in the log line.
  static constexpr std::string_view TypeName = "PatrolClock";
};

class SingletonAccess : public engine::testing::TestWorld {};

TEST_F(SingletonAccess, AMissingServiceIsMadeOnceNamedAfterItsType) {
  engine::LogCapture log;
  EXPECT_FALSE(PatrolClock::Exists());
  PatrolClock* made = PatrolClock::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->entity().name(), "PatrolClock");
  EXPECT_EQ(log.Count("Instance New :PatrolClock"), 1);
  EXPECT_TRUE(PatrolClock::Exists());
  EXPECT_EQ(PatrolClock::Instance(), made);
  EXPECT_EQ(PatrolClock::Instance(), made);
  EXPECT_EQ(log.Count("Instance New :"), 1);
}

TEST_F(SingletonAccess, AnActiveComponentInTheWorldIsFoundAndAnInactiveOneIsNot) {
  engine::Entity* hidden = world.CreateEntity("hidden");
  // The inactive component is added first, so a search that ignored the active state would be
  // likely to meet it before the right one.
  hidden->AddComponent<PatrolClock>();
  hidden->SetActive(false);
  PatrolClock* placed = world.CreateEntity("placed")->AddComponent<PatrolClock>();
  engine::LogCapture log;
  EXPECT_EQ(PatrolClock::Instance(), placed);
  EXPECT_FALSE(log.Contains("Instance New :"));
}

TEST_F(SingletonAccess, ADestroyedInstanceIsReplacedAndResetLooksAgain) {
  PatrolClock* first = PatrolClock::Instance();
  // From here on first dangles. The replacement is checked only for being there, as a new object
  // may be given the old address.
  world.DestroyImmediate(&first->entity());
  EXPECT_FALSE(PatrolClock::Exists());
  PatrolClock* second = PatrolClock::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(PatrolClock::Exists());

  // Reset drops the remembered instance and leaves the component in the world, so the next access
  // finds it again.
  PatrolClock::Reset();
  EXPECT_FALSE(PatrolClock::Exists());
  engine::LogCapture log;
  EXPECT_EQ(PatrolClock::Instance(), second);  // found again, not made anew
  EXPECT_FALSE(log.Contains("Instance New :"));
}

TEST_F(SingletonAccess, AnInstanceOfAnEarlierWorldIsNotReturned) {
  PatrolClock* inOuter = PatrolClock::Instance();
  {
    // A second world is now the current one. The remembered instance still lives in the outer
    // world, yet it must not count here.
    engine::World inner;
    EXPECT_FALSE(PatrolClock::Exists());
    PatrolClock* inInner = PatrolClock::Instance();
    EXPECT_NE(inInner, inOuter);
    EXPECT_EQ(&inInner->world(), &inner);
  }
  // The inner world and its instance are gone, and access has to lead back to the outer world.
  EXPECT_EQ(&PatrolClock::Instance()->world(), &world);
}

}  // namespace
}  // namespace swarmbreak
