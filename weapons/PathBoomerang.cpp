/*
 * Binds the spin flag and control points to their authored field names.
 */
#include "weapons/PathBoomerang.h"

namespace swarmbreak {

void PathBoomerang::Fields(engine::FieldList<PathBoomerang>& f) {
  f.Field("rotateLeft", &PathBoomerang::rotateLeft).Field("points", &PathBoomerang::points);
}

}  // namespace swarmbreak
