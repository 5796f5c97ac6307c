#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

class PathBoomerang;

// The boomerang's flights, laid out around the hero facing right: the group
// is turned toward the aim before each throw, and its paths' points with it.
class BoomerangGroupDirect : public engine::Component {
 public:
  static void Fields(engine::FieldList<BoomerangGroupDirect>& f);

  std::vector<PathBoomerang*> paths;
};

}  // namespace swarmbreak
