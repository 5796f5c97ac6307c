/*
 * Connects skeletal animation to template loading by registering its component and checking
 * authored rig names as they are read.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/RigLibrary.h"
#include "engine/templates/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() { ComponentRegistry::Instance().Add<SkeletonAnimation>("SkeletonAnimation"); }

void FieldCodec<RigName>::Read(const Json& j, RigName& out, BindContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a rig name");
  out.name = j.get<std::string>();
  // The name is already stored when this check reports a fault.
  if (!RigLibrary::Instance().Exists(out.name)) ctx.Fail("no rig '" + out.name + "'");
}

}  // namespace engine
