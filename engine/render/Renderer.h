#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/templates/FieldList.h"

namespace engine {

class RenderSystem;
class SpriteBatch;

// Something drawn in the world. Renderers are drawn back to front by sorting
// layer, then order in layer, then (for those that sort by height) lower on
// the screen later, then in the order they were enabled.
class Renderer : public Component {
 public:
  SortingLayer sortingLayer;
  int sortingOrder = 0;
  // Characters standing lower on the screen overlap those behind them.
  bool sortByHeight = false;

  void OnEnable() override;
  void OnDisable() override;

  // Called by the render system each frame: readies what will be drawn and
  // says whether any of it falls inside the camera's view.
  virtual bool Prepare(const Camera::Projection& view, RenderSystem& system) = 0;
  // Adds the quads readied by Prepare.
  virtual void Emit(SpriteBatch& batch, RenderSystem& system) = 0;
  // Asks for what the renderer keeps away from itself (a particle effect's
  // particles) some places ahead of its turn in `step`: the render system
  // has fetched the renderer's own first lines by then.
  enum class DrawStep { Prepare, Emit };
  virtual void FetchAhead(DrawStep) const {}

  static void Fields(FieldList<Renderer>& f);

 private:
  friend class RenderSystem;
  uint64_t sequence_ = 0;
  int systemIndex_ = -1;  // place in the render system's list
  int drawIndex_ = -1;    // place in the last frame's draw list
};

}  // namespace engine
