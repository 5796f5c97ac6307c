/*
 * Provides the one shared rig library, built on first use.
 */
#include "engine/anim/RigLibrary.h"

namespace engine {

RigLibrary& RigLibrary::Instance() {
  static RigLibrary library;
  return library;
}

}  // namespace engine
