#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// A scene load that completes on a later frame.
struct AsyncLoad {
  std::string scene;
  bool isDone = false;
  std::function<void()> completed;
};

// Scenes by name. Loading one destroys the entities of the current scene
// except those that survive scene loads, then runs the new scene's builder.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  explicit SceneManager(World& world) : world_(world) {}

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  // Takes effect at the end of the current frame, or at once outside a frame.
  void LoadScene(const std::string& name);
  // Takes effect at the end of a later frame; the result reports when done.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }

  // Called by the world at the end of each frame.
  void EndOfFrame();

 private:
  void LoadNow(const std::string& name);

  World& world_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  std::vector<std::shared_ptr<AsyncLoad>> async_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncDue_;
};

}  // namespace engine
