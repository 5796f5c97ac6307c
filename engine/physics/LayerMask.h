#pragma once
#include <cstdint>

#include "engine/templates/FieldList.h"

namespace engine {

// A set of physics layers, authored as the list of their names
// (["Player", "PlayerBullet"]). Every layer until told otherwise.
struct LayerMask {
  uint32_t bits = ~0u;

  bool Has(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
};

// The names are looked up as entity layers are, so a template's layers and
// masks always agree; a list with an unknown name leaves the mask as it was.
template <>
struct FieldCodec<LayerMask> {
  static void Read(const Json& j, LayerMask& out, BindContext& ctx);
};

}  // namespace engine
