#pragma once

namespace engine {

// A service of the world with hooks into the frame: input, physics, tweens
// and drawing plug in here so the core knows none of them.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Lower runs first within each hook.
  virtual int order() const { return 0; }
  virtual void BeforeUpdate() {}
  // After every FixedUpdate of one fixed step.
  virtual void FixedStep() {}
  // After the routines of the frame, before LateUpdate.
  virtual void AfterRoutines() {}
  // After LateUpdate.
  virtual void Render() {}
  // Before the entities of the current scene are destroyed by a scene load.
  virtual void SceneUnloading() {}
};

}  // namespace engine
