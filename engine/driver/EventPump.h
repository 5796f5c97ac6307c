#pragma once
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

namespace engine {

class FrameDriver;

// Turns the window's SDL events into the game's input events: the left
// mouse button or the first finger is the pointer, keys go by scancode,
// resizes tell the new screen size. Esc and closing the window quit.
class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}

  // False once the player has asked to quit.
  bool Pump(FrameDriver& driver);

 private:
  void Translate(const SDL_Event& event, FrameDriver& driver);
  void Touch(const SDL_TouchFingerEvent& finger, FrameDriver& driver);

  SDL_Window* window_;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool quit_ = false;
};

}  // namespace engine
