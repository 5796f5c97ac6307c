/*
 * Registers a scene whose content comes from a single template, loaded and instantiated when the
 * scene is built.
 */
#include "demos/Showcase.h"

#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"

namespace swarmbreak {

void RegisterShowcase(engine::World& world) {
  // Created here because no system may be created while a frame walks over them.
  world.System<engine::PoolManager>();
  world.System<engine::TweenManager>();
  world.scenes().Register(kShowcaseScene, [](engine::World& w) {
    if (const engine::Template* scene = engine::TemplateLibrary::Instance().Load("Showcase/Scene"))
      scene->Instantiate(w);
  });
}

}  // namespace swarmbreak
