#pragma once
#include "engine/anim/RigData.h"
#include "engine/templates/AssetLibrary.h"

namespace engine {

// Rigs by name, from content/rigs/<name>.json, each parsed once.
class RigLibrary : public AssetLibrary<RigData> {
 public:
  static RigLibrary& Instance();

 private:
  RigLibrary() : AssetLibrary("rig") {}
};

}  // namespace engine
