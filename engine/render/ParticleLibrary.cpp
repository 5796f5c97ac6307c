/*
 * Holds the one shared library, built when Instance is first called.
 */
#include "engine/render/ParticleLibrary.h"

namespace engine {

ParticleLibrary& ParticleLibrary::Instance() {
  static ParticleLibrary library;
  return library;
}

}  // namespace engine
