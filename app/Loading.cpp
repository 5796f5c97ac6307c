/*
 * Registers the opening scene, whose builder instantiates two templates in array order and skips
 * one that cannot be loaded; the tween manager joins the world beforehand.
 */
#include "app/Loading.h"

#include "engine/core/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"

namespace swarmbreak {
namespace {

constexpr const char* kLoadingTemplates[] = {"Scenes/Loading", "UI/Loading"};

}  // namespace

void RegisterLoading(engine::World& world) {
  world.System<engine::TweenManager>();
  world.scenes().Register(kLoadingScene, [](engine::World& w) {
    for (const char* path : kLoadingTemplates)
      if (const engine::Template* t = engine::TemplateLibrary::Instance().Load(path)) t->Instantiate(w);
  });
}

}  // namespace swarmbreak
