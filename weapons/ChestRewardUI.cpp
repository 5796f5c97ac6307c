/*
 * Grants skills from a weighted draw and then presents them card by card over an animated chest.
 * Open settles all results first and stores them in resultData; ShowResult and OnNextSingleItem
 * then step through that list by indexShow until ShowAll lays out the small cards. A skip jumps to
 * the same ShowAll, and closing destroys those cards and lets time run again. Separately, Update
 * advances the rig and copies its pose onto the interface pieces found in Awake.
 */
#include "weapons/ChestRewardUI.h"

#include "battle/MainCharacter.h"
#include "battle/SkillHandle.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameData.h"
#include "progression/GameDynamicData.h"
#include "progression/PlayerTempData.h"
#include "weapons/ItemSkillReward.h"

namespace swarmbreak {
namespace {

const SkillsStaticData* Catalogue() {
  GameData* data = GameData::Instance();
  return data && data->staticData ? &data->staticData->skillsData : nullptr;
}



}  // namespace

void ChestRewardUI::Fields(engine::FieldList<ChestRewardUI>& f) {
  f.Include<PopupUI>();
  f.Field("rewards", &ChestRewardUI::rewards);
  f.Field("prefabItem", &ChestRewardUI::prefabItem).Field("prefabItemMini", &ChestRewardUI::prefabItemMini);
  f.Field("goChest", &ChestRewardUI::goChest);
  f.Field("btnClose", &ChestRewardUI::btnClose).Field("btnSkip", &ChestRewardUI::btnSkip);
  f.Field("tfParentGroup", &ChestRewardUI::tfParentGroup).Field("tfChest", &ChestRewardUI::tfChest);
  f.Field("skeAnim", &ChestRewardUI::skeAnim);
  f.Field("animClose", &ChestRewardUI::animClose).Field("animOpening", &ChestRewardUI::animOpening);
  f.Field("animOpenStatic", &ChestRewardUI::animOpenStatic);
}

void ChestRewardUI::Awake() {
  if (btnClose) btnClose->AddListener([this] { OnClickClose(); });
  if (btnSkip) btnSkip->AddListener([this] { OnClickSkip(); });
  if (!skeAnim) return;
  // The rig is shown through the chest's interface pieces, not drawn in the world.
  skeAnim->SetEnabled(false);
  skeAnim->state();  // sets the rig up
  // The search reads the rig's data and records each piece at rest, so it comes after the rig's
  // set-up and before the first PoseChest moves anything.
  if (goChest) FindChestPieces(*goChest);
}

// Walks the whole subtree. A node whose name matches no bone is left alone, but its children are
// still searched. The stored pointers are not owned, so the pieces must live as long as the popup
// goes on posing them.
void ChestRewardUI::FindChestPieces(engine::Entity& node) {
  const engine::RigData* rig = skeAnim->data();
  const int bone = rig ? rig->FindBone(node.name()) : -1;
  if (bone >= 0) {
    engine::RectTransform& rect = engine::RectTransform::Of(node);
    engine::Image* image = node.GetComponent<engine::Image>();
    chestPieces_.push_back({&rect, image, bone, rig->FindSlot(node.name()), rect.anchoredPosition,
                            node.transform().localScale(), image ? image->color : engine::Color::White()});
  }
  for (engine::Entity* child : node.transform().children()) FindChestPieces(*child);
}

// The game stands still while the chest is open, so its rig keeps real time.
void ChestRewardUI::Update() {
  if (!skeAnim) return;
  skeAnim->state().Update(engine::Time::unscaledDeltaTime());
  PoseChest();
}

void ChestRewardUI::PoseChest() {
  skeAnim->state().Sample(pose_, slotColors_, slotKeyed_);
  for (const ChestPiece& piece : chestPieces_) {
    const engine::AnimationState::BonePose& bone = pose_[piece.bone];
    // Each frame starts again from the rest values, so offsets never pile up. A piece resting at x
    // = 10 whose bone reads 0.5 goes to 10 + 0.5 * 256 = 138.
    piece.rect->anchoredPosition = piece.restPosition + bone.position * UnitsPerRigUnit;
    piece.rect->transform().SetLocalScale(
        {piece.restScale.x * bone.scale.x, piece.restScale.y * bone.scale.y, piece.restScale.z});
    // A piece without an image or without a slot of its name keeps its colour.
    if (piece.image && piece.slot >= 0) piece.image->color = engine::Tinted(piece.restColor, slotColors_[piece.slot]);
  }
}

void ChestRewardUI::PlayChest(const std::string& animation) {
  // An unset name leaves the chest in whatever animation it has.
  if (skeAnim && !animation.empty()) skeAnim->state().SetAnimation(0, animation, false);
}

// The weights need not add up to 100, because Open rolls against this sum.
int ChestRewardUI::TotalPercent() const {
  int total = 0;
  for (const GachaReward& reward : rewards) total += reward.percent;
  return total;
}

GachaReward ChestRewardUI::DrawReward(int roll) const {
  if (rewards.empty()) return {};
  for (const GachaReward& reward : rewards) {
    // The roll is used up weight by weight: with 50, 30 and 20, a roll of 60 drops to 10, then to
    // -20, and draws the second outcome.
    roll -= reward.percent;
    if (roll <= 0) return reward;
  }
  return rewards.front();
}

std::vector<ElementSkillUIData> ChestRewardUI::GetResultSkill(int count) {
  std::vector<ElementSkillUIData> granted;
  const SkillsStaticData* catalogue = Catalogue();
  PlayerTempData* run = SkillHandle::RunProgress;
  MainCharacter* hero = GameDynamicData::mainCharacter;
  if (!catalogue) return granted;
  for (int i = 0; i < count; ++i) {
    // Asked afresh every time: the grant before may have topped a skill out.
    const std::vector<SkillName> candidates = run ? run->GetSkillLearnedCanUpLevel() : std::vector<SkillName>{};
    // Without a run there are no candidates either, so the meat is granted then as well.
    const SkillData* record =
        candidates.empty()
            ? catalogue->GetSkill(SkillName::DEFAULT_MEAT)
            : catalogue->GetSkill(candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
    // A skill missing from the catalogue is passed over, so the list can be shorter than `count`
    // or empty, and callers must check for that.
    if (!record) continue;
    if (hero) hero->LearnSkill(record->type);
    // Read after the grant, so that the card can show the level reached.
    granted.emplace_back(record->type, run ? run->GetLevelSkill(record->type) : 0);
  }
  return granted;
}

bool ChestRewardUI::PrepareChest() {
  if (!GameDynamicData::mainCharacter) return false;
  if (tfChest) {
    if (originPosChest == engine::Vec3()) originPosChest = engine::Vec3(tfChest->anchoredPosition);
    tfChest->anchoredPosition = originPosChest.xy();
  }
  // These resets let the popup be opened again after an earlier showing has set isEndReward and
  // moved indexShow.
  canSkip = false;
  isEndReward = false;
  PlayChest(animClose);
  Show(btnClose, false);
  indexShow = 0;
  return true;
}

void ChestRewardUI::Open() {
  if (!PrepareChest()) return;
  Show(btnSkip, true);
  PopupUI::Open();
  playerReward = DrawReward(engine::Random::Range(0, TotalPercent()));
  // All grants are done before the first card appears, so a skip changes only what is shown.
  resultData = GetResultSkill(playerReward.countItem);
  // A chest with nothing to show goes straight to its close button.
  if (resultData.empty()) return ShowAll();
  ShowResult(0);
  indexShow = 1;
}

void ChestRewardUI::ShowResult(int index) { StartRoutine(ShowResultRoutine(index)); }

engine::Routine ChestRewardUI::ShowResultRoutine(int index) {
  // The skip in this class ignores presses until the card is ready at the end of the routine.
  // ChestRewardUI_RV lets one through earlier, but stops the routine first.
  canSkip = false;
  PlayChest(animOpening);
  co_await engine::WaitRealMs(OpeningMs);
  // A card can still be up here when a result is requested without OnNextSingleItem, as
  // OnRVSuccess does. It has to go before curItem is overwritten.
  DestroyCurrentCard();
  const engine::Template* card = prefabItem.get();
  if (!card || index >= static_cast<int>(resultData.size())) co_return;
  engine::Entity* built = card->Instantiate(world(), &entity());
  curItem = built->GetComponent<ItemSkillReward>();
  if (!curItem) co_return world().Destroy(built);
  const engine::Vec2 chestAt = tfChest ? tfChest->anchoredPosition : engine::Vec2{};
  // With the chest at y = -50, the card lands at y = 50.
  engine::RectTransform::Of(*built).anchoredPosition = chestAt + engine::Vec2{0, CardAboveChest};
  // The callback makes a virtual call, so a subclass decides what follows the last card.
  curItem->Init(resultData[index], [this] { OnNextSingleItem(); });
  canSkip = true;
}

void ChestRewardUI::DestroyCurrentCard() {
  if (!curItem) return;
  world().Destroy(&curItem->entity());
  // Clearing the pointer lets this be called repeatedly without destroying one card twice.
  curItem = nullptr;
}

void ChestRewardUI::OnNextSingleItem() {
  DestroyCurrentCard();
  // indexShow is the next result to show and is already 1 while card 0 is up. With 3 results, the
  // first two calls show 1 and 2 and the third goes to ShowAll.
  if (indexShow >= static_cast<int>(resultData.size())) return ShowAll();
  ShowResult(indexShow);
  ++indexShow;
}

void ChestRewardUI::ShowAll() {
  PlayChest(animOpenStatic);
  if (const engine::Template* card = prefabItemMini.get()) {
    engine::Entity* group = tfParentGroup ? &tfParentGroup->entity() : &entity();
    for (const ElementSkillUIData& result : resultData) {
      engine::Entity* built = card->Instantiate(world(), group);
      ItemSkillReward* mini = built->GetComponent<ItemSkillReward>();
      if (!mini) {
        world().Destroy(built);
        continue;
      }
      // The small cards get no callback, as nothing follows them.
      mini->Init(result, nullptr);
      items.push_back(mini);
    }
  }
  // From here on OnClickSkip returns early, so the small cards are not laid out a second time by a
  // skip.
  isEndReward = true;
  // Nothing is left to skip.
  Show(btnSkip, false);
  Show(btnClose, true);
}

void ChestRewardUI::OnClickSkip() {
  if (!canSkip || isEndReward) return;
  if (curItem) {
    curItem->OnSkip();
    DestroyCurrentCard();
  }
  if (tfChest) {
    engine::RectTransform& chest = *tfChest;
    // Put back first so that the drop is measured from the resting place: from y = 40 the chest
    // sinks to -60.
    chest.anchoredPosition = originPosChest.xy();
    // The tween carries the popup's tag, by which OnClickClose ends it if the popup is closed
    // before the drop is over.
    engine::Tweens::To(&chest.entity(), [&chest] { return chest.anchoredPosition.y; },
                       [&chest](float y) { chest.anchoredPosition.y = y; }, originPosChest.y - ChestDropOnSkip,
                       ChestDropSeconds)
        .SetUpdate(true)
        .SetId(tweenId());
  }
  ShowAll();
}

void ChestRewardUI::OnClickClose() {
  // A press while the popup still zooms in would resume the game under an open chest.
  if (!canSelect) return;
  engine::Tweens::Kill(tweenId());
  for (ItemSkillReward* mini : items) world().Destroy(&mini->entity());
  items.clear();
  Close();
  // Sets the scale to exactly 1, not to the value in force before the chest opened.
  engine::Time::SetTimeScale(1);
}

void ChestRewardUI::Show(engine::Button* button, bool shown) {
  if (button) button->entity().SetActive(shown);
}

}  // namespace swarmbreak
