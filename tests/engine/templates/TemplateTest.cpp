/*
 * Builds entities from JSON templates and checks that what the JSON says arrives in components,
 * child entities and references. The test components describe their fields in a static Fields
 * function, and the fixture registers them under the type names used in the JSON. A template is
 * added to the library or loaded from it, then instantiated in the fixture's world; faults do not
 * stop the build but show up as log lines, which the tests capture. The library is shared by the
 * whole process, so the fixture empties it after each test. The last test runs templates through
 * the object pools.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateRef.h"
#include "tests/support/TestWorld.h"

namespace demo {
enum class Kind { NONE = 0, SLIME = 1, BAT = 2 };
// Stands beside Kind, outside the engine namespace, where an unqualified call with a Kind argument
// finds it by argument-dependent lookup. Each match assigns `out` first and then returns true
// through the comma operator; an unknown name such as "DRAGON" returns false and leaves `out`
// alone.
bool TryParse(std::string_view name, Kind& out) {
  if (name == "NONE") return out = Kind::NONE, true;
  if (name == "SLIME") return out = Kind::SLIME, true;
  if (name == "BAT") return out = Kind::BAT, true;
  return false;
}
}  // namespace demo

namespace engine {
namespace {

// Not a component: it serves as the element type of a list, so one field can hold objects with
// fields of their own.
struct Drop {
  std::string item;
  float chance = 0;
  static void Fields(FieldList<Drop>& f) { f.Field("item", &Drop::item).Field("chance", &Drop::chance); }
};

struct Unit : Component {
  int hp = 0;
  static void Fields(FieldList<Unit>& f) { f.Field("hp", &Unit::hp); }
};

// Carries one field of each kind the tests bind, plus counters that record when the build calls
// arrive. The counters are left out of Fields, so a template cannot set them.
struct Monster : Unit {
  float speed = 0;
  bool elite = false;
  std::string title;
  demo::Kind kind = demo::Kind::NONE;
  Vec2 offset;
  Vec3 spawn;
  Color tint;
  std::vector<int> levels;
  std::vector<Drop> drops;
  TemplateRef deathEffect;
  Transform* body = nullptr;
  Unit* bodyUnit = nullptr;
  // -1 means that the call has not come yet; the template's hp of 40 cannot be mistaken for it.
  int hpSeenInAwake = -1;
  int hpSeenWhenBuilt = -1;
  int builds = 0;
  bool awokeBeforeBuilt = false;
  void OnBuilt() override {
    ++builds;
    hpSeenWhenBuilt = hp;
    // True only if Awake ran before this call, since Awake replaces the -1 with hp.
    awokeBeforeBuilt = hpSeenInAwake != -1;
  }
  void Awake() override { hpSeenInAwake = hp; }
  static void Fields(FieldList<Monster>& f) {
    // Takes over the fields of the base class, which is how "hp" can be set on a Monster.
    f.Include<Unit>()
        .Field("speed", &Monster::speed)
        .Field("elite", &Monster::elite)
        .Field("title", &Monster::title)
        .Field("kind", &Monster::kind)
        .Field("offset", &Monster::offset)
        .Field("spawn", &Monster::spawn)
        .Field("tint", &Monster::tint)
        .Field("levels", &Monster::levels)
        .Field("drops", &Monster::drops)
        .Field("deathEffect", &Monster::deathEffect)
        .Field("body", &Monster::body)
        .Field("bodyUnit", &Monster::bodyUnit);
  }
};

class Templates : public testing::TestWorld {
 protected:
  Templates() {
    ComponentRegistry::Instance().Add<Unit>("Unit");
    ComponentRegistry::Instance().Add<Monster>("Monster");
    // With a root that does not exist, templates can only come from Add, and loading another name
    // is sure to fail.
    TemplateLibrary::Instance().SetRoot("/nonexistent-templates");
  }
  ~Templates() override { TemplateLibrary::Instance().Clear(); }
};

// "body" and "bodyUnit" are paths through child names. "Core" is inactive on purpose, to show that
// a reference reaches an inactive child as well.
const char* kSlime = R"({
  "name": "Slime", "tag": "Enemy", "position": [1, 2], "rotation": 30, "scale": [2, 2, 1],
  "components": [{"type": "Monster", "hp": 40, "speed": 1.5, "elite": true, "title": "Big \"Slime\"",
                  "kind": "BAT", "offset": {"x": 0.5, "y": -1}, "spawn": [1, 2, 3], "tint": "#ff800080",
                  "levels": [1, 2, 3], "drops": [{"item": "Exp", "chance": 0.25}],
                  "deathEffect": "Effects/Puff", "body": "Body", "bodyUnit": "Body/Core"}],
  "children": [{"name": "Body", "position": [0, 0.5],
                "children": [{"name": "Core", "active": false, "components": [{"type": "Unit", "hp": 7}]}]}]
})";

TEST_F(Templates, EveryFieldKindReferencesAndChildrenRoundTrip) {
  // Gives "deathEffect" a target to resolve to.
  TemplateLibrary::Instance().Add("Effects/Puff", Json::parse(R"({"name": "Puff"})"));
  LogCapture log;
  const Template* t = TemplateLibrary::Instance().Add("Monsters/Slime", Json::parse(kSlime));
  Entity* e = t->Instantiate(world);
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  auto* m = e->GetComponent<Monster>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(e->name(), "Slime");
  EXPECT_EQ(e->tag(), "Enemy");
  // The JSON gives two numbers for the position; z is then 0.
  EXPECT_EQ(e->transform().position(), Vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(e->transform().rotation(), 30);
  EXPECT_EQ(m->hp, 40);
  EXPECT_EQ(m->hpSeenInAwake, 40);  // fields are bound before Awake
  EXPECT_EQ(m->hpSeenWhenBuilt, 40);  // and before the build is announced, once, ahead of Awake
  EXPECT_EQ(m->builds, 1);
  EXPECT_FALSE(m->awokeBeforeBuilt);
  EXPECT_FLOAT_EQ(m->speed, 1.5f);
  EXPECT_TRUE(m->elite);
  EXPECT_EQ(m->title, "Big \"Slime\"");
  EXPECT_EQ(m->kind, demo::Kind::BAT);
  EXPECT_EQ(m->offset, Vec2(0.5f, -1));
  EXPECT_EQ(m->spawn, Vec3(1, 2, 3));
  EXPECT_NEAR(m->tint.r, 1.0f, 1e-6);
  // The colour reads as red, green, blue, alpha: in "#ff800080" green and alpha are both 0x80,
  // which is 128 of 255, about 0.502.
  EXPECT_NEAR(m->tint.g, 128 / 255.0f, 1e-6);
  EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(m->levels, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(m->drops.size(), 1u);
  EXPECT_EQ(m->drops[0].item, "Exp");
  EXPECT_EQ(m->deathEffect.get()->root().name, "Puff");
  ASSERT_NE(m->body, nullptr);
  EXPECT_EQ(m->body->entity().name(), "Body");
  ASSERT_NE(m->bodyUnit, nullptr);
  EXPECT_EQ(m->bodyUnit->hp, 7);
  EXPECT_FALSE(m->bodyUnit->entity().activeSelf());
  // (0, 0.5) under the root: scaled by 2, turned by 30°, moved to (1, 2).
  EXPECT_NEAR(m->body->position().x, 1 - std::sin(30 * kDegToRad), 1e-5);
  // In numbers: (0, 0.5) scales to (0, 1), turns to (-0.5, 0.866) and ends at (0.5, 2.866).
  EXPECT_NEAR(m->body->position().y, 2 + std::cos(30 * kDegToRad), 1e-5);
}

TEST_F(Templates, FaultsNameTheFileTheFieldAndTheReason) {
  LogCapture log;
  // Each entry here breaks one rule, and the checks below expect one message for each, so a first
  // fault must not hide the later ones.
  const char* bad = R"({
    "components": [{"type": "Monster", "hp": "many", "colour": 3, "kind": "DRAGON", "body": "Legs"},
                   {"type": "Rocket"}],
    "layer": "Clouds"
  })";
  const Template* t = TemplateLibrary::Instance().Add("Monsters/Bad", Json::parse(bad));
  Entity* e = t->Instantiate(world);
  ASSERT_NE(e, nullptr);  // a broken template still builds what it can
  // An unknown component has no usable type name, so its index in the list identifies it; faults
  // in known ones are reported as type and field.
  EXPECT_TRUE(log.Contains("Monsters/Bad: components[1]: unknown component 'Rocket'"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: layer: unknown layer 'Clouds'"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: Monster.hp: expected a number"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: Monster.colour: unknown field"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: Monster.kind: unknown enumeration member 'DRAGON'"));
  EXPECT_TRUE(log.Contains("Monsters/Bad: Monster.body: no child at path 'Legs'"));
}

TEST_F(Templates, AChildCanBeAnotherTemplateWithItsOwnReferences) {
  auto& library = TemplateLibrary::Instance();
  library.Add("Effects/Puff", Json::parse(R"({"name": "Puff"})"));
  library.Add("Monsters/Slime", Json::parse(kSlime));
  // The first child replaces the included root's name, position and active state; the second
  // changes nothing. "Leader" has no children, so its path "Left/Body" has to start at the root of
  // the pack.
  library.Add("Packs/Pair", Json::parse(R"({"children": [
      {"template": "Monsters/Slime", "name": "Left", "position": [-3, 0], "active": false},
      {"template": "Monsters/Slime"},
      {"name": "Leader", "components": [{"type": "Monster", "body": "Left/Body"}]}]})"));
  LogCapture log;
  Entity* pack = library.Load("Packs/Pair")->Instantiate(world);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  // The lookup is tested before it is dereferenced, so a missing child fails the assertion below
  // instead of crashing.
  Entity* left = pack->transform().Find("Left") ? &pack->transform().Find("Left")->entity() : nullptr;
  ASSERT_NE(left, nullptr);
  EXPECT_FALSE(left->activeSelf());
  // Replaces the slime's own position of (1, 2) and is not added to it.
  EXPECT_EQ(left->transform().localPosition(), Vec3(-3, 0, 0));
  auto* leftSlime = left->GetComponent<Monster>();
  ASSERT_NE(leftSlime, nullptr);
  EXPECT_EQ(leftSlime->hp, 40);
  ASSERT_NE(leftSlime->body, nullptr);
  // The pack holds two slimes, each with a "Body"; the reference must lead to the one in its own
  // tree.
  EXPECT_EQ(&leftSlime->body->entity(), &left->transform().Find("Body")->entity())
      << "the included tree's paths are its own";
  ASSERT_NE(pack->transform().Find("Slime"), nullptr) << "without a name the included root keeps its own";
  auto* leader = pack->transform().Find("Leader")->entity().GetComponent<Monster>();
  EXPECT_EQ(leader->body, leftSlime->body) << "the outer tree reaches into an included one";
}

TEST_F(Templates, IncludesThatCannotBeBuiltAreFaults) {
  LogCapture log;
  auto& library = TemplateLibrary::Instance();
  // Includes itself, so building it would never end without a limit on the depth.
  library.Add("Loops/Self", Json::parse(R"({"children": [{"template": "Loops/Self"}]})"));
  library.Add("Packs/Bad", Json::parse(R"({"children": [{"template": "Monsters/Nothing"},
                                                       {"template": "Loops/Self", "tag": "Enemy"}]})"));
  // The build stops at the limit, reports it and still returns the entity made so far.
  EXPECT_NE(library.Load("Loops/Self")->Instantiate(world), nullptr);
  EXPECT_TRUE(log.Contains("templates nest deeper than"));
  library.Load("Packs/Bad")->Instantiate(world);
  EXPECT_TRUE(log.Contains("Packs/Bad: template: no template 'Monsters/Nothing'"));
  // An including child may set a name, position or active state, as the pack above does, but not a
  // tag.
  EXPECT_TRUE(log.Contains("Packs/Bad: children[1].tag: unknown entity field"));
}

TEST_F(Templates, MissingTemplateIsReportedOnceAndGivesNull) {
  LogCapture log;
  EXPECT_EQ(TemplateLibrary::Instance().Load("Props/Nothing"), nullptr);
  // The second attempt has to fail silently, so a template asked for again and again does not
  // flood the log.
  EXPECT_EQ(TemplateLibrary::Instance().Load("Props/Nothing"), nullptr);
  EXPECT_EQ(log.Count("cannot load template 'Props/Nothing'"), 1);
}

TEST_F(Templates, PoolsSpawnTemplatesAndReuseTheirInstances) {
  auto& pools = world.System<PoolManager>();
  const Template* t = TemplateLibrary::Instance().Add(
      "Items/Gem", Json::parse(R"({"components": [{"type": "Unit", "hp": 3}], "children": [{"name": "Glow"}]})"));
  // The pool's key, "Exp", is independent of the template's name, "Items/Gem".
  Entity* first = pools.Spawn("Exp", *t, {1, 2, 0}, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetComponent<Unit>()->hp, 3);
  EXPECT_NE(first->transform().Find("Glow"), nullptr);
  first->GetComponent<Unit>()->hp = 0;  // changed while out
  pools.Despawn(*first);
  // Despawning switches the entity off without destroying it, so `first` may still be used here.
  EXPECT_FALSE(first->activeSelf());

  Entity* again = pools.Spawn("Exp", *t, {4, 5, 0}, 0);
  EXPECT_EQ(again, first);  // the despawned instance, not a new tree
  EXPECT_EQ(again->transform().position(), Vec3(4, 5, 0));
  // Two spawns but one entity out, because the second reused the first.
  EXPECT_EQ(pools.Spawned("Exp").size(), 1u);
  // The only instance is out, so a new one must be built. Its hp of 3 shows that setting the first
  // one's to 0 did not reach the template.
  Entity* second = pools.Spawn("Exp", *t, {0, 0, 0}, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetComponent<Unit>()->hp, 3);
}

}  // namespace
}  // namespace engine
