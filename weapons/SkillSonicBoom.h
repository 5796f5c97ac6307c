#pragma once
#include "battle/SkillBase.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateRef.h"

namespace swarmbreak {

// The quake: each attack pounds the ground around the hero several times,
// 350 ms apart; the evolved quake also sends a shock wave up and one down
// the screen with every pound.
class SkillSonicBoom : public SkillBase {
 public:
  static constexpr float PoundGapMs = 350;
  static constexpr float WaveReach = 10;
  static constexpr float WaveSeconds = 1.5f;

  void Update() override;
  void OnLevelupAnySkill(engine::Component* sender, const EventParam& data) override;
  void CreateBullets() override;

  void ListAuthoringFaults(std::vector<std::string>& faults) const override;

  static void Fields(engine::FieldList<SkillSonicBoom>& f);

  float timeRefresh = 5;
  engine::TemplateRef prefabBoom;
  bool isSpawnBullet = false;  // whether shock waves go out
  engine::TemplateRef prefabBullet;
  float bulletScaleReal = 1;

 private:
  static engine::Routine Quake(engine::World& world, engine::EntityRef self);
  void Pound();
  // upward +1 or -1.
  void SendWave(float upward);
};

}  // namespace swarmbreak
