/*
 * Forwards each call to the clock of whichever world is current at that moment, keeping no state
 * of its own. Times are held as doubles and narrowed to float only when returned.
 */
#include "engine/core/Clock.h"

#include "engine/core/World.h"

namespace engine {
namespace {
Clock& Now() { return World::Current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(Now().time); }
float Time::deltaTime() { return Now().inFixedStep ? Now().fixedDeltaTime : Now().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(Now().unscaledTime); }
float Time::unscaledDeltaTime() { return Now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Now().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(Now().fixedTime); }
float Time::timeScale() { return Now().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Now().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Now().frameCount; }

}  // namespace engine
