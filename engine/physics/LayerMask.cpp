/*
 * Reads a layer mask from a JSON list of names, setting one bit per layer. Names go to the
 * template library when the context has one, otherwise to the global layer table.
 */
#include "engine/physics/LayerMask.h"

#include <string>

#include "engine/physics/Layers.h"
#include "engine/templates/TemplateLibrary.h"

namespace engine {
namespace {

bool LookUpMaskLayer(const std::string& name, int& layer, const BindContext& ctx) {
  if (ctx.library()) return ctx.library()->LookupLayer(name, layer);
  layer = Layers::NameToLayer(name);
  return layer >= 0;
}

}  // namespace

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out, BindContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected a list of layer names");
  const size_t faults = ctx.errors().size();
  uint32_t bits = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    FieldScope scope(ctx, IndexPart(i));
    int layer = -1;
    if (!j[i].is_string()) {
      ctx.Fail("expected a layer name");
    } else if (!LookUpMaskLayer(j[i].get_ref<const std::string&>(), layer, ctx) || layer < 0 ||
               layer >= Layers::kCount) {
      ctx.Fail("unknown layer '" + j[i].get<std::string>() + "'");
    } else {
      bits |= 1u << layer;
    }
  }
  // Only faults added by this list count, so an earlier field's error does not block it. An empty
  // list is valid and gives 0, a mask that has no layer.
  if (ctx.errors().size() == faults) out.bits = bits;
}

}  // namespace engine
