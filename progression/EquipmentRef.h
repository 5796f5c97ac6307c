#pragma once
#include <string>

#include "engine/templates/FieldList.h"

namespace swarmbreak {

struct EquipmentData;

// An equipment record named by its id in another record; the catalogue links
// it to the record once the items are loaded.
struct EquipmentRef {
  std::string id;
  const EquipmentData* data = nullptr;
};

}  // namespace swarmbreak

template <>
struct engine::FieldCodec<swarmbreak::EquipmentRef> {
  static void Read(const Json& j, swarmbreak::EquipmentRef& out, BindContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected an equipment id");
    out.id = j.get<std::string>();
  }
};
