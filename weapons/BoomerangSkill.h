#pragma once
#include <limits>
#include <vector>

#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

class BoomerangGroupDirect;
class PathBoomerang;

// Boomerangs thrown 250 ms apart, each toward a monster drawn at random, along
// one of the authored curved flights turned to face it, spinning all the way
// out and back. Speed bonuses shorten the three-second flight. The evolved
// boomerang is this weapon with its own boomerang, flights and lists.
class BoomerangSkill : public SkillBase {
 public:
  static constexpr float StepWaitMs = 250;
  static constexpr float FlightSeconds = 3;
  static constexpr float MinSpinDegrees = 550;
  static constexpr float MaxSpinDegrees = 850;

  void Init(MainCharacter* hero) override;
  void Update() override;
  void FindOpponent() override;
  void CreateBullets() override;
  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  // The flights the boomerang can take: the first group's.
  BoomerangGroupDirect* Group() const;

  static void Fields(engine::FieldList<BoomerangSkill>& f);

  std::vector<BoomerangGroupDirect*> groupsDirect;
  engine::TemplateRef goPrefabBoomerang;
  float RefreshTime = -std::numeric_limits<float>::infinity();

 private:
  static engine::Routine Volley(engine::World& world, engine::EntityRef self);
  void ThrowOne();
  const PathBoomerang* PickPath() const;

  std::vector<engine::Vec3> waypoints_;  // scratch, kept so throws do not allocate
};

}  // namespace swarmbreak
