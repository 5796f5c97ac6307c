#include "weapons/KunaiS.h"

namespace swarmbreak {

void KunaiS::Fields(engine::FieldList<KunaiS>& f) { f.Include<KunaiSkill>(); }

void KunaiS::ThrowStep(const engine::Template& shot, engine::Vec3 aim) {
  const engine::Vec3 from = transform().position();
  const engine::Vec3 to = FlightEnd(from, aim);
  // The aim crossed with the view axis pointing into the screen: a quarter turn to its left.
  const engine::Vec3 side = engine::Vec3(-aim.y, aim.x, 0) * PairSpacing;
  Throw(shot, from, to, aim);
  Throw(shot, from + side, to + side, aim);
}

}  // namespace swarmbreak
