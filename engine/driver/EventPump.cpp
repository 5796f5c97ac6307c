/*
 * Empties SDL's event queue on each call and passes pointer, key and screen-size events to the
 * driver in the order they arrived. Mouse and finger input end up as the same kind of pointer
 * event, in window coordinates. The quit flag is never cleared, so after one request to quit later
 * calls return false as well.
 */
#include "engine/driver/EventPump.h"

#include "engine/driver/FrameDriver.h"

namespace engine {

bool EventPump::Pump(FrameDriver& driver) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, driver);
  return !quit_;
}

void EventPump::Translate(const SDL_Event& event, FrameDriver& driver) {
  using T = InputEventType;
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) quit_ = true;
      driver.Queue({T::KeyDown, 0, 0, event.key.keysym.scancode});
      break;
    case SDL_KEYUP:
      driver.Queue({T::KeyUp, 0, 0, event.key.keysym.scancode});
      break;
    // Touches also arrive as mouse events; those are left to the finger ones.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      driver.Queue({event.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      driver.Queue({T::PointerMove, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Touch(event.tfinger, driver);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        driver.Queue({T::ScreenSize, static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
      break;
    default:
      break;
  }
}

void EventPump::Touch(const SDL_TouchFingerEvent& finger, FrameDriver& driver) {
  // One thumb steers; further fingers are ignored.
  if (finger.type == SDL_FINGERDOWN && !fingerDown_) {
    fingerDown_ = true;
    finger_ = finger.fingerId;
  } else if (!fingerDown_ || finger.fingerId != finger_) {
    // Stops a second finger's press as well as moves and lifts of a finger that is not the tracked
    // one.
    return;
  }
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 450 wide becomes
  // x = 225.
  const float x = finger.x * w, y = finger.y * h;
  if (finger.type == SDL_FINGERDOWN) {
    driver.Queue({InputEventType::PointerDown, x, y});
  } else if (finger.type == SDL_FINGERMOTION) {
    driver.Queue({InputEventType::PointerMove, x, y});
  } else {
    // The next finger to press becomes the pointer. One that was already resting on the screen
    // stays ignored until it lifts and presses again.
    fingerDown_ = false;
    driver.Queue({InputEventType::PointerUp, x, y});
  }
}

}  // namespace engine
