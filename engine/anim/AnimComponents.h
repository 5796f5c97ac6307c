#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/templates/FieldCodec.h"

namespace engine {

// Adds "SkeletonAnimation" to the template registry.
void RegisterAnimComponents();

// A rig is authored by its name; a name with no rig file is a fault.
template <>
struct FieldCodec<RigName> {
  static void Read(const Json& j, RigName& out, BindContext& ctx);
};

}  // namespace engine
