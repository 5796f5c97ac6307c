/*
 * Registers the authored list of flights under the field name "paths".
 */
#include "weapons/BoomerangGroupDirect.h"

#include "weapons/PathBoomerang.h"

namespace swarmbreak {

void BoomerangGroupDirect::Fields(engine::FieldList<BoomerangGroupDirect>& f) {
  f.Field("paths", &BoomerangGroupDirect::paths);
}

}  // namespace swarmbreak
