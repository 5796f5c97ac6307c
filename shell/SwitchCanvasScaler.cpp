/*
 * Decides once, in Start, whether the canvas matches height (1) or width (0), from the system
 * name, pixel size and density that SDL reports for the first display.
 */
#include "shell/SwitchCanvasScaler.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"

namespace swarmbreak {

void SwitchCanvasScaler::Fields(engine::FieldList<SwitchCanvasScaler>& f) {
  f.Field("canvasScaler", &SwitchCanvasScaler::canvasScaler);
}

SwitchCanvasScaler::Device SwitchCanvasScaler::CurrentDevice() {
  Device device;
  const char* system = SDL_GetPlatform();
  device.handheldSystem = std::strcmp(system, "Android") == 0 || std::strcmp(system, "iOS") == 0;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0) device.pixels = {float(mode.w), float(mode.h)};
  float diagonalDpi = 0;
  // A failed query leaves dpi at 0, which IsTablet answers with false before it would divide by
  // it.
  if (SDL_GetDisplayDPI(0, &diagonalDpi, nullptr, nullptr) == 0) device.dpi = diagonalDpi;
  return device;
}

bool SwitchCanvasScaler::IsTablet(const Device& device) {
  if (!device.handheldSystem || device.dpi <= 0) return false;
  if (std::max(device.pixels.x, device.pixels.y) < TabletMinLongSide) return false;
  // Pixels over dpi give inches: 2048 x 1536 at 264 is about 9.7, a tablet; 2340 x 1080 at 420 is
  // about 6.1, a phone.
  const float diagonal = std::hypot(device.pixels.x / device.dpi, device.pixels.y / device.dpi);
  return diagonal >= TabletMinDiagonalInches;
}

void SwitchCanvasScaler::Start() {
  if (!canvasScaler) canvasScaler = entity().GetComponentInParent<engine::Canvas>();
  if (!canvasScaler) return;
  canvasScaler->matchWidthOrHeight = IsTablet(CurrentDevice()) ? 1.0f : 0.0f;
}

}  // namespace swarmbreak
