#pragma once
#include "weapons/KunaiSkill.h"

namespace swarmbreak {

// The evolved kunai: each step of a volley throws a pair of parallel kunai,
// the second 0.4 to the left of the aim, 120 ms between pairs.
class KunaiS : public KunaiSkill {
 public:
  static constexpr float PairSpacing = 0.4f;

  static void Fields(engine::FieldList<KunaiS>& f);

 protected:
  void ThrowStep(const engine::Template& shot, engine::Vec3 aim) override;
  float StepWaitMs() const override { return 120; }
};

}  // namespace swarmbreak
