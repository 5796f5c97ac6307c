#pragma once
#include <string>

#include "engine/templates/FieldList.h"

namespace swarmbreak {

// The common base of authored records: a unique text id (a GUID given by the
// authoring tool). The game only compares ids, it never makes them.
struct BaseScriptObject {
  std::string id;

  virtual ~BaseScriptObject() = default;
  static void Fields(engine::FieldList<BaseScriptObject>& f) { f.Field("id", &BaseScriptObject::id); }
};

}  // namespace swarmbreak
