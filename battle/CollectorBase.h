#pragma once
#include <cmath>
#include <string_view>
#include <vector>

#include "common/EventParam.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class CircleCollider2D;
}

namespace swarmbreak {

class MainCharacter;

// The hero's pick-up circle. Whatever enters it first hops away from the
// hero, then is drawn in a little every physics step along a near-straight
// line and, once it arrives, gives its effect and goes back to its pool. A
// magnet draws in every experience gem on the field at once and holds off
// ordinary collection until fewer than four of those gems are still on the way.
class CollectorBase : public engine::Component {
 public:
  // The collector's own physics layer, and the one pick-ups live on.
  static constexpr std::string_view MASK_COLLECT_S = "CollectorS";
  static constexpr std::string_view MASK_COLLECT = "Collector";
  static constexpr std::string_view UnknownTagMessage = " : Tag is not define in CollectorBase";
  static constexpr float HopSeconds = 0.4f;
  // Closer than this on an axis, an item no longer moves along it.
  static constexpr float ArrivedDistance = 0.35f;
  // A magnet pull lets go once no more than this many of its gems are still out.
  static constexpr int MagnetGemsLeftBehind = 3;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The hero who receives what is collected; the radius follows its bonuses.
  void Init(MainCharacter* mainCharacter);

  // One pull step of `itemExp` towards `targetPos`: the longer axis moves at
  // full speed and the shorter in proportion; once within ArrivedDistance on
  // both axes the item does not move and `OnFinish` runs instead.
  template <class OnFinish>
  void MoveToTarget(engine::Vec3 targetPos, engine::Transform& itemExp, OnFinish&& onFinish, bool isUpSpeed) {
    const engine::Vec3 at = itemExp.position();
    const float dx = at.x - targetPos.x;
    const float dy = at.y - targetPos.y;
    const float stepX = AxisStep(dx, dy, isUpSpeed ? speedMoveX : speedMoveX_N);
    const float stepY = AxisStep(dy, dx, isUpSpeed ? speedMoveY : speedMoveY_N);
    if (stepX == 0 && stepY == 0) {
      onFinish();
      return;
    }
    itemExp.SetPosition({at.x + stepX, at.y + stepY, targetPos.z});
  }

  static void Fields(engine::FieldList<CollectorBase>& f);

  engine::CircleCollider2D* circleCollider = nullptr;  // on this entity unless authored
  float originRadius = 0;                              // the circle's authored radius unless authored
  MainCharacter* character = nullptr;
  std::vector<engine::EntityRef> collectingItems;  // the gems of the current magnet pull
  bool isMagnetCollecting = false;
  int countFinish = 0;  // gems of the pull not yet arrived
  // Units per physics step: during a magnet pull, and otherwise.
  float speedMoveX = 0.22f;
  float speedMoveY = 0.22f;
  float speedMoveX_N = 0.165f;
  float speedMoveY_N = 0.165f;
  // The hop of an item above the collector, and of one level with or below it.
  engine::Vec3 UpPos{0, 1.5f, 0};
  engine::Vec3 DownPos{0, -1.5f, 0};
  std::vector<engine::EntityRef> tfNormalCollectFinish2;  // items being pulled in
  std::vector<engine::EntityRef> tfRemove;                // items that arrived in this step

 private:
  // The step along one axis, `d` being the item's offset on it and `other`
  // its offset on the other axis.
  static float AxisStep(float d, float other, float speed) {
    if (std::abs(d) <= ArrivedDistance) return 0;
    const float ratio = std::abs(d / other);
    const float scale = ratio > 0 && ratio < 1 ? ratio : 1;
    return (d > 0 ? -speed : speed) * scale;
  }

  void OnSkillLevelUpAfter(engine::Component* sender, const EventParam& param);
  void RefreshRadius();
  void Hop(engine::Entity& item);
  void StepMagnetPull(engine::Vec3 target);
  void StepNormalPull(engine::Vec3 target);
  void ApplyTag(std::string_view tag);
  void StartMagnet();
  void EndMagnet();
  bool IsBeingPulled(engine::EntityRef item) const;
};

}  // namespace swarmbreak
