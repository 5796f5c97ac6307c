#pragma once
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
class World;
}  // namespace engine

namespace swarmbreak {

// Every authored thing the program loads at start: the physics layers and
// sorting layers, the component registry, templates, rigs, particle effects
// and the sprite atlas.
class GameContent {
 public:
  explicit GameContent(std::filesystem::path root);
  ~GameContent();

  // Points every library at the content folder and registers the components.
  // A broken required file (the layer tables) is logged and gives false.
  bool Prepare();
  // Rasterises the art for `renderer` at the world's screen scale and hands
  // it to the world's render system.
  void AttachAtlas(engine::World& world, SDL_Renderer* renderer);

  // Applies the authored tuning record to the game's tuning service, or the
  // record in `file` when one is given (test and balancing runs).
  void LoadTuning(const std::filesystem::path& file = {});

  // Loads everything there is to load and returns every fault found, each
  // naming its file, field and reason.
  std::vector<std::string> Check();

  // How many campaign chapters the content holds.
  int ChapterCount() const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<engine::SpriteAtlas> atlas_;
};

}  // namespace swarmbreak
