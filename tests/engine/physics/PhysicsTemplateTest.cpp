/*
 * Checks that physics components can be built from JSON templates: fields, enumeration members,
 * setter-backed values and layer lists. A template is added to the library, instantiated into the
 * test world, and the resulting components are read back. The log is captured because bad values
 * are reported there while the entity is still made.
 */
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/TemplateLibrary.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class PhysicsTemplates : public testing::TestWorld {
 protected:
  PhysicsTemplates() { RegisterPhysicsComponents(); }
  // The library is a single shared instance, so templates left in it would be visible to later
  // tests.
  ~PhysicsTemplates() override { TemplateLibrary::Instance().Clear(); }
};

TEST_F(PhysicsTemplates, BodiesAndCollidersAreAuthoredByFieldAndMember) {
  LogCapture log;
  const Template* t = TemplateLibrary::Instance().Add("Test/Gem", Json::parse(R"({
    "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2},
                   {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3, "offset": [0, 0.1]}]})"));
  Entity* gem = t->Instantiate(world);
  EXPECT_TRUE(log.Lines().empty());
  auto* body = gem->GetComponent<Rigidbody2D>();
  auto* circle = gem->GetComponent<CircleCollider2D>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(body->bodyType, BodyType::Kinematic);
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
  // The body is listed before the circle in the template, and the circle must have found it on the
  // same entity.
  EXPECT_EQ(circle->attachedRigidbody(), body);
}

TEST_F(PhysicsTemplates, TheLayersAColliderHearsAreAuthoredByName) {
  LogCapture log;
  // Stands in for the real layer table: it knows two names and returns false for others, which is
  // how an unknown name is signalled.
  TemplateLibrary::Instance().SetLayerLookup([](std::string_view name, int& layer) {
    layer = name == "Enemy" ? 9 : name == "Player" ? 8 : -1;
    return layer >= 0;
  });
  // The record is spliced in after the type, so it must be empty or begin with a comma. Each call
  // needs a template name of its own.
  const auto collider = [this](const char* name, const char* record) {
    return TemplateLibrary::Instance()
        .Add(name, Json::parse(std::string(R"({"components": [{"type": "CircleCollider2D")") + record + "}]}"))
        ->Instantiate(world)
        ->GetComponent<CircleCollider2D>();
  };
  // With the key left out a collider hears all layers, whereas the empty list further down means
  // it hears none.
  EXPECT_EQ(collider("Test/Everything", "")->callbackLayers().bits, ~0u);
  EXPECT_EQ(collider("Test/Hero", R"(, "callbackLayers": ["Player", "Enemy"])")->callbackLayers().bits,
            (1u << 8) | (1u << 9));
  EXPECT_EQ(collider("Test/Deaf", R"(, "callbackLayers": [])")->callbackLayers().bits, 0u);
  EXPECT_TRUE(log.Lines().empty());
  // One bad name drops the whole list: the result is all layers, not just the Player bit. The log
  // line gives the index of the bad entry, 1, counted from zero.
  EXPECT_EQ(collider("Test/Ghost", R"(, "callbackLayers": ["Player", "Ghost"])")->callbackLayers().bits, ~0u);
  EXPECT_TRUE(log.Contains("Test/Ghost: CircleCollider2D.callbackLayers[1]: unknown layer 'Ghost'"));
  // The lookup belongs to the shared library, so it is taken out again before other tests use it.
  TemplateLibrary::Instance().SetLayerLookup(nullptr);
}

TEST_F(PhysicsTemplates, AnUnknownBodyTypeIsReported) {
  LogCapture log;
  TemplateLibrary::Instance()
      .Add("Test/Bad", Json::parse(R"({"components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})"))
      ->Instantiate(world);
  EXPECT_TRUE(log.Contains("Test/Bad: Rigidbody2D.bodyType: unknown enumeration member 'Floating'"));
}

}  // namespace
}  // namespace engine
