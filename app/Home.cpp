/*
 * Registers a builder for the home scene that instantiates its one screen template, or leaves the
 * scene without it when the template cannot be loaded.
 */
#include "app/Home.h"

#include "engine/core/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"

namespace swarmbreak {
namespace {

constexpr const char* kScreenTemplate = "UI/Home/Home";

}  // namespace

void RegisterHome(engine::World& world) {
  world.System<engine::TweenManager>();
  world.scenes().Register(kHomeScene, [](engine::World& w) {
    if (const engine::Template* screen = engine::TemplateLibrary::Instance().Load(kScreenTemplate))
      screen->Instantiate(w);
  });
}

}  // namespace swarmbreak
