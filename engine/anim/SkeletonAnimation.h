#pragma once
#include <SDL2/SDL_render.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteQuad.h"

namespace engine {

// A rig named as its file under content/rigs/ ("hero").
struct RigName {
  std::string name;
};

// Plays a rig at its entity and draws its slots in draw order as one
// renderer, so a whole character sorts by the height of its feet.
class SkeletonAnimation : public Renderer {
 public:
  RigName rig;
  // Played looping on track 0 when the rig is set up.
  std::string startAnimation;
  float timeScale = 1;
  bool flipX = false;
  Color color = Color::White();
  // The hit flash, as a sprite's: "_Color6" or "_Black" mixes every part
  // towards that colour.
  MaterialProperties properties;
  MaterialProperties& GetPropertyBlock() { return properties; }

  // The playback of the rig's tracks (listeners, SetAnimation, ...).
  AnimationState& state();
  const RigData* data() const { return data_; }

  // A bone by name, or -1. Moving a bone pins its local position against
  // the animation until released (the held weapon aims by moving one).
  int FindBone(std::string_view bone) const;
  void SetBoneLocalPosition(int bone, Vec2 position);
  void SetBoneLocalScale(int bone, Vec2 scale);
  void ReleaseBone(int bone);
  Vec2 BoneWorldPosition(int bone) const;

  void Awake() override;
  void Update() override;
  bool Prepare(const Camera::Projection& view, RenderSystem& system) override;
  void Emit(SpriteBatch& batch, RenderSystem& system) override;

  static void Fields(FieldList<SkeletonAnimation>& f);

 private:
  struct BoneState {
    Vec2 position, scale{1, 1};
    float rotation = 0;
    bool pinnedPosition = false, pinnedScale = false;
    Vec2 pinPosition, pinScale{1, 1};
    Placement world;
  };
  struct SlotState {
    Sprite sprite;
    Color color;
    SDL_Vertex corners[4];
    bool visible = false;
  };
  bool Setup();
  void Pose();
  void ResolveSprites(RenderSystem& system);
  // The entity's placement, mirrored by flipX, that the root bone hangs from.
  Placement RootPlacement() const;
  Placement BoneLocal(int bone) const;
  // Chained from the root as a drawing places it.
  Placement BoneWorld(int bone) const;

  const RigData* data_ = nullptr;
  std::unique_ptr<AnimationState> state_;
  std::vector<BoneState> bones_;
  std::vector<SlotState> slots_;
  std::vector<AnimationState::BonePose> pose_;
  std::vector<Color> slotColors_;
  std::vector<bool> slotKeyed_;
  uint64_t spritesGeneration_ = 0;
};

}  // namespace engine
