/*
 * Owns the SDL objects and plays the world frame by frame, in a window or headless. Start has to
 * succeed before Run: it brings up SDL and a render target, then settles replay, recording and the
 * random seed. Run repeats timing, input, advance and present until a limit, a quit or the driver
 * ends it. The destructor frees only what exists, so it also copes with a Start that failed
 * halfway.
 */
#include "engine/driver/Application.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/driver/EventPump.h"
#include "engine/driver/Screenshot.h"

namespace engine {
namespace {

// Headless time is fixed and not measured, so 60 frames make one second however fast the machine
// is.
constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kFrameBudget = 1.0 / 60.0;

}  // namespace

// The driver takes a reference to the world, so world_ has to be declared, and thereby built,
// before driver_.
Application::Application(RunOptions options)
    : options_(std::move(options)), world_(std::make_unique<World>()), driver_(std::make_unique<FrameDriver>(*world_)) {}

Application::~Application() {
  // The world may still talk to SDL while it is torn down; SDL goes last.
  driver_.reset();
  world_.reset();
  // The renderer draws into the surface or the window, so it goes before either.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool Application::Start() {
  if (options_.headless) {
    // Set before SDL_Init, which reads them. The last argument forces the dummy video driver but
    // keeps an audio driver the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (!driver_->SetSpeed(options_.speed)) {
    Log::Error("A run cannot be played at speed " + std::to_string(options_.speed));
    return false;
  }
  // The run catches the quit signals itself, whatever SDL would do with them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const Uint32 systems = SDL_INIT_TIMER | SDL_INIT_EVENTS | (options_.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(systems) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  quitSignals_.emplace();
  if (!(options_.headless ? StartOffscreen() : StartVideo())) return false;
  // Overlays such as the joystick are translucent.
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // A replay's seed and assists replace those of the options before recording starts, so a
  // recording made during a replay stores the values really used.
  uint64_t seed = options_.seed;
  if (!options_.replayPath.empty()) {
    if (!driver_->StartReplay(options_.replayPath)) return false;
    seed = driver_->replaySeed();
    options_.assists = driver_->replayAssists();
  }
  if (!options_.recordPath.empty() && !driver_->StartRecording(options_.recordPath, seed, options_.assists))
    return false;
  Random::Seed(seed);

  int w = options_.width, h = options_.height;
  // The window may not have got the size it was asked for, so the real one is read back.
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  driver_->Queue({InputEventType::ScreenSize, static_cast<float>(w), static_cast<float>(h)});
  return true;
}

bool Application::StartVideo() {
  window_ = SDL_CreateWindow("Swarmbreak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // Without a GPU (a virtual X display) the software renderer still works.
  if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // Catches a failed window as well, since no renderer is tried without one.
  if (!renderer_) {
    Log::Error(std::string("No window to play in: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool Application::StartOffscreen() {
  // Headless runs draw nothing unless asked for a picture.
  if (options_.screenshotPath.empty()) return true;
  offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (offscreen_) renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
  if (!renderer_) {
    Log::Error(std::string("No off-screen renderer: ") + SDL_GetError());
    return false;
  }
  return true;
}

double Application::NextFrameSeconds() {
  if (options_.headless) return kHeadlessFrame;
  const uint64_t now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // Zero means no frame has been timed yet; the first one counts as a full budget.
  if (lastCounter_ == 0) {
    lastCounter_ = now;
    return kFrameBudget;
  }
  double elapsed = (now - lastCounter_) / frequency;
  // Where vsync does not hold the loop back, sleep out the rest of the frame.
  if (elapsed < kFrameBudget) {
    // The delay is cut to whole milliseconds: 10 ms elapsed leaves 6.67, so it sleeps 6. Reading
    // the counter again counts the time really slept.
    SDL_Delay(static_cast<Uint32>((kFrameBudget - elapsed) * 1000));
    elapsed = (SDL_GetPerformanceCounter() - lastCounter_) / frequency;
  }
  // Moves on by the time handed out, which lands within a tick of the last reading, so no stretch
  // is counted twice or lost.
  lastCounter_ += static_cast<uint64_t>(elapsed * frequency);
  return elapsed;
}

// True for one picture per run. The slack keeps rounding in the summed clock from delaying it by a
// frame.
bool Application::ScreenshotDue() const {
  return renderer_ && !options_.screenshotPath.empty() && !screenshotTaken_ &&
         world_->clock().time >= options_.screenshotAt - 1e-9;
}

int Application::Run() {
  EventPump pump(window_);
  int exitCode = 0;
  // A negative limit runs without end; zero plays no frame.
  for (long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
    // Any sleep happens here, before events are read, so input that arrives during the wait still
    // reaches this frame.
    const double seconds = NextFrameSeconds();
    if (!pump.Pump(*driver_) || QuitSignals::Received()) break;
    if (inputScript_) inputScript_(*driver_);
    if (renderer_) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
    if (!driver_->Advance(seconds)) break;
    // Has to come before the present, after which the back buffer's contents are no longer
    // defined.
    if (ScreenshotDue()) {
      // Set before saving, so a failed save is reported through the exit code and not tried again
      // each frame.
      screenshotTaken_ = true;
      if (!SaveScreenshot(renderer_, options_.screenshotPath)) exitCode = 1;
      if (options_.headless) break;
    }
    if (window_) SDL_RenderPresent(renderer_);
    if (quitRequested_) {
      exitCode = quitCode_;
      break;
    }
  }
  // Overrides even a requested quit code, so a replay that drifted ends with 1.
  if (driver_->replayOutOfStep()) exitCode = 1;
  return exitCode;
}

}  // namespace engine
