/*
 * Defines functions with the names of SDL's drawing calls, so the program's calls arrive here
 * first. Each one finds the library's own function, runs it through Timed and returns its result
 * unchanged. Timed adds the elapsed time to one shared total, which Seconds reports.
 */
#include "bench/support/RasteriserClock.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

namespace {

// Never reset, so the time of a span is the difference between two readings.
double g_seconds = 0;

// SDL's own function of that name, found past this program's definition.
template <typename Function>
Function Real(const char* name) {
  // RTLD_NEXT searches the libraries after this program; an ordinary lookup could find the wrapper
  // itself and recurse without end.
  void* found = dlsym(RTLD_NEXT, name);
  // Stops at once instead of calling through a null pointer.
  if (!found) std::abort();
  return reinterpret_cast<Function>(found);
}

// The time is added by a destructor, which runs after the real call has returned, so the result
// needs no variable and a function returning void would work too.
template <typename Function, typename... Args>
auto Timed(Function real, Args... args) {
  const auto start = std::chrono::steady_clock::now();
  struct AddOnReturn {
    std::chrono::steady_clock::time_point start;
    ~AddOnReturn() { g_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
  } add{start};
  return real(args...);
}

}  // namespace

namespace bench {
double RasteriserClock::Seconds() { return g_seconds; }
}  // namespace bench

// The program's calls bind to these definitions ahead of the library's.
#define SWARMBREAK_TIMED_SDL(result, name, params, args)                          \
  extern "C" result name params {                                                 \
    static const auto real = Real<result(*) params>(#name);                       \
    return Timed(real, SWARMBREAK_UNPACK args);                                   \
  }
// Strips the brackets from an argument list that had to pass through the macro as one argument:
// (r, rect) becomes r, rect.
#define SWARMBREAK_UNPACK(...) __VA_ARGS__

// Each wrapper looks its function up once, on its first call and before the clock starts, so the
// search is not timed. The parameters must match SDL's own declaration, and a call not listed here
// goes uncounted.
SWARMBREAK_TIMED_SDL(int, SDL_RenderGeometry,
                     (SDL_Renderer * r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i, int ni),
                     (r, t, v, nv, i, ni))
SWARMBREAK_TIMED_SDL(int, SDL_RenderCopy, (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d),
                     (r, t, s, d))
SWARMBREAK_TIMED_SDL(int, SDL_RenderFillRectF, (SDL_Renderer * r, const SDL_FRect* rect), (r, rect))
SWARMBREAK_TIMED_SDL(int, SDL_RenderClear, (SDL_Renderer * r), (r))
SWARMBREAK_TIMED_SDL(int, SDL_RenderSetClipRect, (SDL_Renderer * r, const SDL_Rect* rect), (r, rect))
SWARMBREAK_TIMED_SDL(int, SDL_UpdateTexture, (SDL_Texture * t, const SDL_Rect* rect, const void* p, int pitch),
                     (t, rect, p, pitch))
SWARMBREAK_TIMED_SDL(int, SDL_RenderFlush, (SDL_Renderer * r), (r))
SWARMBREAK_TIMED_SDL(int, SDL_RenderReadPixels,
                     (SDL_Renderer * r, const SDL_Rect* rect, Uint32 format, void* p, int pitch),
                     (r, rect, format, p, pitch))
