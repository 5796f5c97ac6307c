#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRef.h"
#include "engine/tween/TweenId.h"
#include "shell/PopupUI.h"
#include "weapons/ElementSkillUIData.h"
#include "weapons/GachaReward.h"

namespace engine {
class Button;
class Entity;
class Image;
class RectTransform;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace swarmbreak {

class ItemSkillReward;

// The treasure chest a gift box opens. The game is paused while it is open.
// The skills are raised the moment it opens: an outcome drawn by weight
// says how many, each a skill the hero holds below its maximum (the meat
// when none is left). Then the chest opens and each skill's card spins in
// over it in turn; at the end (or on a skip) all of them are laid out small
// and the close button resumes the game. Everything runs on real time.
//
// The chest and the large cards sit side by side on the popup's centre, so
// a card appears just above the chest. The chest's rig is played by the
// popup on real time and shown through the chest's interface pieces: every
// piece named after a bone of the rig follows that bone's moves and its
// slot's colour.
class ChestRewardUI : public PopupUI {
 public:
  static constexpr float CardAboveChest = 100;
  static constexpr float ChestDropOnSkip = 100;
  static constexpr float ChestDropSeconds = 0.2f;
  static constexpr float OpeningMs = 300;
  // Interface units per unit of the chest's rig.
  static constexpr float UnitsPerRigUnit = 256;

  static void Fields(engine::FieldList<ChestRewardUI>& f);

  void Awake() override;
  void Update() override;
  void Open() override;
  virtual void OnClickSkip();
  virtual void OnNextSingleItem();
  void OnClickClose();

  // Raises `count` skills of the hero, one after another, and tells which
  // and to what level.
  std::vector<ElementSkillUIData> GetResultSkill(int count);
  // The outcome a roll in [0, total weight) draws; the first one when the
  // weights add up to nothing.
  GachaReward DrawReward(int roll) const;
  int TotalPercent() const;

  // What the popup's own tweens are tagged with.
  engine::TweenId tweenId() const { return engine::TweenId(reinterpret_cast<std::uintptr_t>(this)); }

  std::vector<GachaReward> rewards;
  GachaReward playerReward;
  engine::TemplateRef prefabItem;
  engine::TemplateRef prefabItemMini;
  ItemSkillReward* curItem = nullptr;
  std::vector<ElementSkillUIData> resultData;
  std::vector<int> resultLevels;
  engine::Entity* goChest = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Button* btnSkip = nullptr;
  engine::Transform* tfParentGroup = nullptr;
  engine::RectTransform* tfChest = nullptr;
  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string animClose;
  std::string animOpening;
  std::string animOpenStatic;
  int indexShow = 0;
  bool canSkip = false;
  bool isEndReward = false;
  std::vector<ItemSkillReward*> items;
  engine::Vec3 originPosChest;

 protected:
  // The opening steps both chests share; false, doing nothing, without a hero.
  bool PrepareChest();
  // Shows result `index` after the chest has had its moment to open.
  void ShowResult(int index);
  void ShowAll();
  void DestroyCurrentCard();
  static void Show(engine::Button* button, bool shown);

 private:
  struct ChestPiece {
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    int bone = -1;
    int slot = -1;
    engine::Vec2 restPosition;
    engine::Vec3 restScale;
    engine::Color restColor;
  };

  engine::Routine ShowResultRoutine(int index);
  void PlayChest(const std::string& animation);
  void FindChestPieces(engine::Entity& node);
  void PoseChest();

  std::vector<ChestPiece> chestPieces_;
  std::vector<engine::AnimationState::BonePose> pose_;
  std::vector<engine::Color> slotColors_;
  std::vector<bool> slotKeyed_;
};

}  // namespace swarmbreak
