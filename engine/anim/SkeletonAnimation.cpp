/*
 * Plays a rig on an entity and draws it as one renderer. Each Update advances the AnimationState,
 * and Pose combines its sample with the setup pose, pinned values and tint into local bone poses
 * and slot colours. For drawing, Prepare chains those poses into world placements and builds one
 * quad per visible slot, which Emit then batches, so Emit depends on the Prepare before it. Setup
 * runs on first need, whether that comes from Awake, state or Prepare.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {
// Stands in when no rig could be loaded, so data_ is never null after Setup and the posing code
// needs no special case. It is static because AnimationState keeps a pointer to its rig.
const RigData& EmptyRig() {
  static const RigData rig = [] {
    RigData r;
    r.name = "(none)";
    RigData::Bone root;
    root.name = "root";
    r.bones.push_back(root);
    return r;
  }();
  return rig;
}
}  // namespace

bool SkeletonAnimation::Setup() {
  const RigData* loaded = rig.name.empty() ? nullptr : RigLibrary::Instance().Load(rig.name);
  data_ = loaded ? loaded : &EmptyRig();
  state_ = std::make_unique<AnimationState>(*data_);
  bones_.assign(data_->bones.size(), BoneState{});
  slots_.assign(data_->slots.size(), SlotState{});
  // The slots were just emptied of sprites, so the remembered generation is reset with them;
  // otherwise ResolveSprites could take them as up to date.
  spritesGeneration_ = 0;
  if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, true);
  // Posing at once after the start animation is set lets the bones show its first moment before
  // any Update has run.
  Pose();
  // False means the fallback rig is in use; the component is still fully set up.
  return loaded != nullptr;
}

AnimationState& SkeletonAnimation::state() {
  if (!state_) Setup();
  return *state_;
}

void SkeletonAnimation::Awake() {
  if (!state_) Setup();
}

void SkeletonAnimation::Update() {
  // This speed multiplies with those of the state and the track: 2 here, 0.5 on the state and 1 on
  // the track play at normal speed.
  state().Update(Time::deltaTime() * timeScale);
  Pose();
}

int SkeletonAnimation::FindBone(std::string_view bone) const { return data_ ? data_->FindBone(bone) : -1; }

void SkeletonAnimation::SetBoneLocalPosition(int bone, Vec2 position) {
  // Before Setup the bone list is empty, so a pin made that early is dropped.
  if (bone < 0 || bone >= static_cast<int>(bones_.size())) return;
  bones_[bone].pinnedPosition = true;
  bones_[bone].pinPosition = position;
  // Also written to the live pose, so BoneWorldPosition answers with the new place right away.
  // Pose later keeps the pin in place of setup plus animation; rotation stays animated.
  bones_[bone].position = position;
}

void SkeletonAnimation::SetBoneLocalScale(int bone, Vec2 scale) {
  if (bone < 0 || bone >= static_cast<int>(bones_.size())) return;
  bones_[bone].pinnedScale = true;
  bones_[bone].pinScale = scale;
  bones_[bone].scale = scale;
}

void SkeletonAnimation::ReleaseBone(int bone) {
  if (bone < 0 || bone >= static_cast<int>(bones_.size())) return;
  // Only the flags are cleared; the bone returns to its animated place at the next Pose.
  bones_[bone].pinnedPosition = bones_[bone].pinnedScale = false;
}

Vec2 SkeletonAnimation::BoneWorldPosition(int bone) const {
  // Also covers a call before Setup, when data_ is still null and BoneWorld could not run.
  if (bone < 0 || bone >= static_cast<int>(bones_.size())) return transform().position().xy();
  // Worked out here rather than taken from the last drawing: a world with
  // nothing to draw on builds no drawing.
  return BoneWorld(bone).origin;
}

Placement SkeletonAnimation::BoneWorld(int bone) const {
  const int parent = data_->bones[bone].parent;
  // Climbs to the root and composes on the way back. It ends because a parent's index is lower
  // than its child's.
  return (parent >= 0 ? BoneWorld(parent) : RootPlacement()).Then(BoneLocal(bone));
}

Placement SkeletonAnimation::RootPlacement() const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  // A negative x scale mirrors the whole rig, as every bone hangs from this placement: a width
  // scale of 2 becomes -2.
  return Placement::Of(t.position().xy(), t.rotation(), {scale.x * (flipX ? -1.0f : 1.0f), scale.y});
}

Placement SkeletonAnimation::BoneLocal(int bone) const {
  const BoneState& b = bones_[bone];
  return Placement::Of(b.position, b.rotation, b.scale);
}

// The local pose of every bone: setup pose plus what the tracks key, with
// pinned values winning.
void SkeletonAnimation::Pose() {
  state_->Sample(pose_, slotColors_, slotKeyed_);
  for (size_t i = 0; i < bones_.size(); ++i) {
    const RigData::Bone& setup = data_->bones[i];
    const AnimationState::BonePose& p = pose_[i];
    BoneState& b = bones_[i];
    b.position = b.pinnedPosition ? b.pinPosition : setup.position + p.position;
    b.rotation = setup.rotation + p.rotation;
    // Position and rotation add to the setup pose while scale multiplies it: setup 2 with a key of
    // 1.5 gives 3. An unkeyed bone has offset 0 and factor 1, which leaves the setup pose as it
    // is.
    b.scale = b.pinnedScale ? b.pinScale : Vec2{setup.scale.x * p.scale.x, setup.scale.y * p.scale.y};
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Color c = slotColors_[i];
    slots_[i].color = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
  }
}

void SkeletonAnimation::ResolveSprites(RenderSystem& system) {
  const SpriteAtlas* atlas = system.atlas();
  // Sprites are looked up by name only when the atlas generation changes, not on every drawing.
  // Without an atlas the generation is left alone, so a later call tries again.
  if (!atlas || spritesGeneration_ == system.atlasGeneration()) return;
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].sprite = atlas->Find(data_->slots[i].sprite);
  spritesGeneration_ = system.atlasGeneration();
}

bool SkeletonAnimation::Prepare(const Camera::Projection& view, RenderSystem& system) {
  if (!state_) Setup();
  ResolveSprites(system);
  const Placement root = RootPlacement();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const int parent = data_->bones[i].parent;
    // Parents come earlier in the list, so the parent's world placement has already been renewed
    // in this same pass.
    const Placement& base = parent >= 0 ? bones_[parent].world : root;
    bones_[i].world = base.Then(BoneLocal(static_cast<int>(i)));
  }
  bool any = false;
  for (size_t i = 0; i < slots_.size(); ++i) {
    SlotState& s = slots_[i];
    const BoneState& bone = bones_[data_->slots[i].bone];
    // Testing alpha first spares fully transparent slots the quad work. The corners may be stale
    // when visible is false, so Emit must check that flag.
    s.visible = s.color.a > 0 && BuildSpriteQuad(s.sprite, system.AtlasPageSize(s.sprite.page), s.sprite.size,
                                                 bone.world, s.color, view, s.corners);
    any = any || s.visible;
  }
  return any;
}

void SkeletonAnimation::Emit(SpriteBatch& batch, RenderSystem&) {
  const MaterialProperties::Flash flash = properties.empty() ? MaterialProperties::Flash{} : properties.HitFlash();
  for (const SlotState& s : slots_) {
    if (!s.visible) continue;
    // At a full flash the silhouette replaces the part, at zero only the part is drawn, and in
    // between both are, silhouette on top.
    if (flash.amount < 1) batch.AddQuad({TextureKey::Source::AtlasPage, s.sprite.page}, s.corners);
    if (flash.amount <= 0) continue;
    // Each part's white silhouette laid over it, as a flashing sprite does.
    SDL_Vertex flashed[4];
    for (int i = 0; i < 4; ++i) {
      SDL_Color mix = ToSdlColor({flash.color.r, flash.color.g, flash.color.b, flash.amount});
      // Scales the flash by the corner's own alpha so a faded part flashes just as faintly: 128
      // over 128 gives 128 * 128 / 255 = 64.
      mix.a = static_cast<Uint8>(mix.a * s.corners[i].color.a / 255);
      flashed[i] = {s.corners[i].position, mix, s.corners[i].tex_coord};
    }
    batch.AddQuad({TextureKey::Source::FlashPage, s.sprite.page}, flashed);
  }
}

void SkeletonAnimation::Fields(FieldList<SkeletonAnimation>& f) {
  f.Include<Renderer>()
      .Field("rig", &SkeletonAnimation::rig)
      .Field("startAnimation", &SkeletonAnimation::startAnimation)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("flipX", &SkeletonAnimation::flipX)
      .Field("color", &SkeletonAnimation::color);
}

}  // namespace engine
