#pragma once
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/driver/FrameDriver.h"
#include "engine/driver/QuitSignals.h"
#include "engine/driver/RunOptions.h"

namespace engine {

class World;

// The program around the world: SDL, a portrait window (or, headless, an
// off-screen surface that is drawn only when a screenshot is wanted), the
// renderer, and the frame loop that feeds the frame driver.
class Application {
 public:
  // The window's size unless asked for another.
  static constexpr int kWindowWidth = RunOptions{}.width;
  static constexpr int kWindowHeight = RunOptions{}.height;

  explicit Application(RunOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Starts SDL, the window and renderer, the recording or replay, and seeds
  // the game's generator (from the recording when replaying). Logs and
  // returns false when any of it fails.
  // (When replaying, the seed, speed and assists are the recording's.)
  bool Start();

  World& world() { return *world_; }
  // The run's assists, for the game to add: the recording's when replaying.
  const std::vector<std::string>& assists() const { return options_.assists; }
  FrameDriver& driver() { return *driver_; }
  // Null when nothing is drawn.
  SDL_Renderer* renderer() const { return renderer_; }

  // Called before every frame with the driver, to feed scripted input.
  void SetInputScript(std::function<void(FrameDriver&)> script) { inputScript_ = std::move(script); }

  // Plays until quit (the window closed, Escape, SIGINT or SIGTERM), the
  // frame limit, the end of a replay or a headless screenshot; returns the
  // process exit code.
  int Run();
  // Ends the run after the current frame with `exitCode`.
  void Quit(int exitCode = 0) {
    quitRequested_ = true;
    quitCode_ = exitCode;
  }

 private:
  bool StartVideo();
  bool StartOffscreen();
  double NextFrameSeconds();
  bool ScreenshotDue() const;

  RunOptions options_;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<World> world_;
  std::unique_ptr<FrameDriver> driver_;
  std::function<void(FrameDriver&)> inputScript_;
  std::optional<QuitSignals> quitSignals_;
  uint64_t lastCounter_ = 0;
  bool screenshotTaken_ = false;
  bool quitRequested_ = false;
  int quitCode_ = 0;
};

}  // namespace engine
