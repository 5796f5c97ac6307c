/*
 * Collects the pick-ups that touch the hero's collector and turns each into its effect. A touched
 * item first makes a short hop, then joins a list that the fixed update draws towards the
 * collector; on arrival its tag decides what the hero gets and which event is posted. A magnet
 * pick-up switches to a second mode that draws in the experience gems on the field, and while it
 * lasts new touches are ignored and the normal pull waits. Both lists hold entity references, not
 * pointers, because an item may return to its pool while it is on its way.
 */
#include "battle/CollectorBase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "battle/MainCharacter.h"
#include "battle/SkillHandle.h"
#include "common/EventDispatcher.h"
#include "common/GameConfigData.h"
#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/Tweens.h"

namespace swarmbreak {
namespace {

enum class PickUp { Exp1, Exp2, Exp3, Gold, Gold2, Gold3, Meat, Bomb, Magnet, Gift };

// The one table that says what can be collected: a tag missing here is ignored on touch. Both
// gacha box tags lead to the same gift.
constexpr std::array<std::pair<std::string_view, PickUp>, 11> kPickUps = {{
    {StringConst::TAG_EXP, PickUp::Exp1},
    {StringConst::TAG_EXP2, PickUp::Exp2},
    {StringConst::TAG_EXP3, PickUp::Exp3},
    {StringConst::TAG_GOLD, PickUp::Gold},
    {StringConst::TAG_GOLD_2, PickUp::Gold2},
    {StringConst::TAG_GOLD_3, PickUp::Gold3},
    {StringConst::TAG_MEAT, PickUp::Meat},
    {StringConst::TAG_BOMB, PickUp::Bomb},
    {StringConst::TAG_MAGNET, PickUp::Magnet},
    {StringConst::TAG_BOX_GACHA, PickUp::Gift},
    {StringConst::TAG_BOX_GACHA_RV, PickUp::Gift},
}};

std::optional<PickUp> PickUpOf(std::string_view tag) {
  for (const auto& [name, kind] : kPickUps)
    if (name == tag) return kind;
  return std::nullopt;
}

// Room for the items a busy fight has on their way in, so collecting does not
// allocate from frame to frame.
constexpr size_t kPullRoom = 128;

}  // namespace

void CollectorBase::Fields(engine::FieldList<CollectorBase>& f) {
  f.Field("circleCollider", &CollectorBase::circleCollider)
      .Field("originRadius", &CollectorBase::originRadius)
      .Field("speedMoveX", &CollectorBase::speedMoveX)
      .Field("speedMoveY", &CollectorBase::speedMoveY)
      .Field("speedMoveX_N", &CollectorBase::speedMoveX_N)
      .Field("speedMoveY_N", &CollectorBase::speedMoveY_N)
      .Field("UpPos", &CollectorBase::UpPos)
      .Field("DownPos", &CollectorBase::DownPos);
}

void CollectorBase::Awake() {
  const int layer = engine::Layers::NameToLayer(MASK_COLLECT_S);
  // A negative layer means the name is not known; the entity then keeps the layer it has.
  if (layer >= 0) entity().SetLayer(layer);
  if (!circleCollider) circleCollider = entity().GetComponent<engine::CircleCollider2D>();
  // An authored radius wins; otherwise the collider's own is taken now, before any bonus has been
  // applied to it.
  if (circleCollider && originRadius <= 0) originRadius = circleCollider->radius();
  collectingItems.reserve(kPullRoom);
  tfNormalCollectFinish2.reserve(kPullRoom);
  tfRemove.reserve(kPullRoom);
}

void CollectorBase::OnEnable() {
  EventDispatcher::Instance().RegisterListener(EventID::SKILL_LEVEL_UP_AFTER, this,
                                               &CollectorBase::OnSkillLevelUpAfter);
}

void CollectorBase::OnDisable() { EventDispatcher::Instance().RemoveListeners(this); }

// The hero hands itself over at run start; until then the collector serves
// the hero it hangs under.
void CollectorBase::Start() {
  if (!character) Init(entity().GetComponentInParent<MainCharacter>());
}

// A hop still under way must not call back into a collector that is gone.
void CollectorBase::OnDestroy() { engine::Tweens::Kill(engine::TweenId(reinterpret_cast<uintptr_t>(this))); }

void CollectorBase::Init(MainCharacter* mainCharacter) {
  character = mainCharacter;
  // The radius bonus comes from the hero's skills, so a change of hero needs a new radius at once.
  RefreshRadius();
}

void CollectorBase::OnSkillLevelUpAfter(engine::Component*, const EventParam&) { RefreshRadius(); }

void CollectorBase::RefreshRadius() {
  if (!circleCollider) return;
  const SkillHandle* skills = character ? character->entity().GetComponent<SkillHandle>() : nullptr;
  // Always worked out from the original radius, so bonuses do not pile up: with radius 2, a ratio
  // of 1.5 gives 3 and a later ratio of 2 gives 4, not 6. Without a hero or its skills the ratio
  // is 1.
  circleCollider->SetRadius(originRadius * (skills ? skills->stats.RangeCollectorRatio : 1.0f));
}

void CollectorBase::OnTriggerEnter(engine::Collider& other) {
  if (isMagnetCollecting) return;
  engine::Entity& item = other.entity();
  if (!PickUpOf(item.tag()) || IsBeingPulled(item.ref())) return;
  Hop(item);
}

// An item already on its way in that is touched again (its collider comes
// back when a magnet pull ends) keeps its one place in the pull.
bool CollectorBase::IsBeingPulled(engine::EntityRef item) const {
  return std::find(tfNormalCollectFinish2.begin(), tfNormalCollectFinish2.end(), item) != tfNormalCollectFinish2.end();
}

void CollectorBase::Hop(engine::Entity& item) {
  const engine::Vec3 at = item.transform().position();
  // True when the item lies higher than the collector; one at exactly the same height takes the
  // DownPos offset.
  const bool above = transform().position().y - at.y < 0;
  const engine::EntityRef ref = item.ref();
  // The tween carries the collector's address as its id, which is what OnDestroy uses to kill it;
  // the completion callback captures this and relies on that.
  engine::Tweens::Move(item.transform(), at + (above ? UpPos : DownPos), HopSeconds)
      .SetEase(engine::Ease::OutQuad)
      .SetId(engine::TweenId(reinterpret_cast<uintptr_t>(this)))
      .OnComplete([this, ref] { tfNormalCollectFinish2.push_back(ref); });
}

void CollectorBase::FixedUpdate() {
  const engine::Vec3 target = transform().position();
  // Items already in the normal list are kept during a magnet pull and move on once it has ended.
  if (isMagnetCollecting) {
    StepMagnetPull(target);
    return;
  }
  if (!tfNormalCollectFinish2.empty()) StepNormalPull(target);
}

// A gem that left the field some other way will never arrive, so it counts
// as done: otherwise the pull, and all collecting with it, could never end.
void CollectorBase::StepMagnetPull(engine::Vec3 target) {
  auto& pools = world().System<engine::PoolManager>();
  // Gems still on their way are moved to the front of the same list, in order. The write index
  // never passes the read index, so no unread entry is overwritten: if the second of three gems
  // arrives, the third moves into its slot and the list shrinks to two.
  size_t kept = 0;
  for (size_t i = 0; i < collectingItems.size(); ++i) {
    // A gem's reference stops resolving once it has gone back to its pool.
    engine::Entity* gem = world().Resolve(collectingItems[i]);
    if (!gem) {
      --countFinish;
      continue;
    }
    bool arrived = false;
    MoveToTarget(target, gem->transform(), [&arrived] { arrived = true; }, true);
    if (!arrived) {
      collectingItems[kept++] = collectingItems[i];
      continue;
    }
    // The tag is copied first, since the gem is back in its pool by the time the effect is
    // applied.
    const std::string tag = gem->tag();
    pools.Despawn(*gem);
    ApplyTag(tag);
    --countFinish;
  }
  collectingItems.resize(kept);
  // The count starts as the number of gems and drops by one for each that arrived or vanished, so
  // it equals what is left in the list. The pull ends as soon as that is down to the allowed
  // remainder, without waiting for the last stragglers.
  if (countFinish <= MagnetGemsLeftBehind) EndMagnet();
}

void CollectorBase::StepNormalPull(engine::Vec3 target) {
  auto& pools = world().System<engine::PoolManager>();
  // Finished items are noted here and taken out after the loop, so that the indexes stay valid
  // while it runs. An item whose reference no longer resolves is dropped without an effect.
  tfRemove.clear();
  // Indexed: an effect may start a magnet pull, but adds nothing to this list.
  for (size_t i = 0; i < tfNormalCollectFinish2.size(); ++i) {
    const engine::EntityRef ref = tfNormalCollectFinish2[i];
    engine::Entity* item = world().Resolve(ref);
    if (!item) {
      tfRemove.push_back(ref);
      continue;
    }
    MoveToTarget(target, item->transform(), [&] {
      tfRemove.push_back(ref);
      const std::string tag = item->tag();
      ApplyTag(tag);
      pools.Despawn(*item);
    }, false);
  }
  // When everything is finished the list is emptied at once, which spares looking up each entry in
  // the other list.
  if (tfRemove.size() == tfNormalCollectFinish2.size()) {
    tfNormalCollectFinish2.clear();
    return;
  }
  std::erase_if(tfNormalCollectFinish2, [this](engine::EntityRef ref) {
    return std::find(tfRemove.begin(), tfRemove.end(), ref) != tfRemove.end();
  });
}

// Experience gems are worth 1, 5 and 25, while gold amounts come from the game configuration.
// Without a hero nothing is handed over, but the events for bombs, magnets and gifts are still
// posted.
void CollectorBase::ApplyTag(std::string_view tag) {
  const std::optional<PickUp> pickUp = PickUpOf(tag);
  if (!pickUp) {
    engine::Log::Error(std::string(tag) + std::string(UnknownTagMessage));
    return;
  }
  const GameConfigData& config = *GameConfigData::Instance();
  EventDispatcher& bus = EventDispatcher::Instance();
  auto give = [this](DropItem drop, int amount) {
    if (character) character->CollectItem(drop, amount);
  };
  switch (*pickUp) {
    case PickUp::Exp1: give(DropItem::EXP, 1); break;
    case PickUp::Exp2: give(DropItem::EXP, 5); break;
    case PickUp::Exp3: give(DropItem::EXP, 25); break;
    case PickUp::Gold: give(DropItem::GOLD, config.PackageGold); break;
    case PickUp::Gold2: give(DropItem::GOLD, config.PackageGold2); break;
    case PickUp::Gold3: give(DropItem::GOLD, config.PackageGold3); break;
    case PickUp::Meat: give(DropItem::MEAT, 1); break;
    case PickUp::Bomb:
      give(DropItem::BOMB, 1);
      bus.PostEvent(this, EventID::CHARACTER_TAKE_BOMB);
      break;
    case PickUp::Magnet: StartMagnet(); break;
    case PickUp::Gift: bus.PostEvent(this, EventID::CHARACTER_TAKE_GACHA); break;
  }
}

void CollectorBase::StartMagnet() {
  // Two magnets can arrive in the same step of the normal pull; the second is used up without
  // starting the pull again or posting its event.
  if (isMagnetCollecting) return;
  EventDispatcher::Instance().PostEvent(this, EventID::CHARACTER_TAKE_MAGNET);
  if (character) character->CollectItem(DropItem::MAGNET, 1);
  collectingItems.clear();
  // The gems are listed once, at this moment: those that appear later are not part of this pull.
  // References are stored because a gem may leave the field before it arrives.
  for (engine::Entity* gem : world().System<engine::PoolManager>().Spawned(StringConst::POOL_EXP_NAME))
    collectingItems.push_back(gem->ref());
  isMagnetCollecting = true;
  // Must match the size of the list just built, as the end of the pull is judged by this count
  // alone.
  countFinish = static_cast<int>(collectingItems.size());
}

void CollectorBase::EndMagnet() {
  // Cleared before the event goes out, so listeners already find the collector open to new
  // touches. Gems still in the list are not despawned; they are just no longer pulled.
  isMagnetCollecting = false;
  collectingItems.clear();
  EventDispatcher::Instance().PostEvent(this, EventID::MAGNET_END_EFFECT);
}

}  // namespace swarmbreak
