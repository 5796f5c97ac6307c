#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

constexpr int kArtSize = 32;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// One quad a frame may hold: its art (none: untextured) and its corners.
struct QuadCase {
  std::string name;
  bool textured = true;
  Vec2 centre;
  Vec2 halfSize{16, 16};
  float turn = 0;  // radians
  bool mirrorX = false, mirrorY = false;
  SDL_Color colour = kWhite;
  SDL_Color firstCornerColour = kWhite;  // differs for a shaded quad
  bool shaded = false;
  int firstCorner = 0;  // which corner, clockwise from the top left, the quad starts at
  float artTop = 0;     // where the art starts down its height: a sprite cut at the view's edge
};

// The quads of a battle in the forms SDL's software renderer treats apart:
// copies in every kind of tint, turned, mirrored and upside-down art, turned
// and shaded untextured shapes; the tints change from quad to quad.
std::vector<QuadCase> BattleQuads() {
  const SDL_Color tint{255, 120, 90, 255}, fade{255, 255, 255, 128}, both{90, 200, 255, 160};
  return {
      {.name = "plain copy", .centre = {40, 40}},
      {.name = "tinted copy", .centre = {80, 40}, .colour = tint},
      {.name = "plain copy again", .centre = {120, 40}},
      {.name = "faded copy", .centre = {160, 40}, .colour = fade},
      {.name = "tinted and faded copy", .centre = {200, 40}, .colour = both},
      {.name = "scaled copy", .centre = {250, 40}, .halfSize = {22, 12}, .colour = tint},
      // Whether SDL scales a copy goes by its size in whole pixels.
      {.name = "copy off the pixel grid", .centre = {40.37f, 270.61f}},
      {.name = "copy a fraction wider", .centre = {100.5f, 270.2f}, .halfSize = {16.3f, 16.2f}},
      {.name = "copy a fraction narrower", .centre = {160.3f, 270.5f}, .halfSize = {15.9f, 16}},
      {.name = "copy scaled up", .centre = {220, 270}, .halfSize = {20, 20}},
      {.name = "copy cut at its top", .centre = {280.3f, 200.6f}, .halfSize = {16, 7.2f}, .artTop = 17.6f / kArtSize},
      {.name = "turned", .centre = {40, 100}, .turn = 0.5f, .colour = tint},
      {.name = "upside down", .centre = {100, 100}, .turn = 3.14159265f},
      {.name = "mirrored", .centre = {160, 100}, .mirrorX = true, .colour = fade},
      {.name = "mirrored upside down", .centre = {220, 100}, .mirrorY = true},
      {.name = "turned a quarter", .centre = {40, 160}, .turn = 1.5707964f, .colour = both},
      {.name = "copy after the turns", .centre = {100, 160}, .colour = tint},
      {.name = "turned line", .textured = false, .centre = {170, 160}, .halfSize = {40, 3}, .turn = 0.7f,
       .colour = {40, 220, 60, 200}},
      {.name = "upright band", .textured = false, .centre = {80, 220}, .halfSize = {60, 4}, .colour = {200, 40, 40, 150}},
      {.name = "shaded band", .textured = false, .centre = {200, 220}, .halfSize = {50, 6},
       .colour = {200, 40, 40, 150}, .firstCornerColour = {40, 40, 200, 250}, .shaded = true},
      {.name = "upright band from its bottom left", .textured = false, .centre = {80.3f, 235.6f}, .halfSize = {60, 4.2f},
       .colour = {20, 30, 50, 150}, .firstCornerColour = {20, 30, 50, 150}, .firstCorner = 3},
      {.name = "opaque turned band", .textured = false, .centre = {140, 250}, .halfSize = {50, 5}, .turn = -0.3f},
  };
}

void CornersOf(const QuadCase& q, SDL_Vertex (&corners)[4]) {
  const float c = std::cos(q.turn), s = std::sin(q.turn);
  const Vec2 local[4] = {{-q.halfSize.x, -q.halfSize.y}, {q.halfSize.x, -q.halfSize.y}, {q.halfSize.x, q.halfSize.y},
                         {-q.halfSize.x, q.halfSize.y}};
  float u0 = 0, u1 = 1, v0 = q.artTop, v1 = 1;
  if (q.mirrorX) std::swap(u0, u1);
  if (q.mirrorY) std::swap(v0, v1);
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; ++i) {
    const int k = (i + q.firstCorner) % 4;
    const Vec2 p{q.centre.x + c * local[k].x - s * local[k].y, q.centre.y + s * local[k].x + c * local[k].y};
    corners[i] = {{p.x, p.y}, q.shaded && i == 0 ? q.firstCornerColour : q.colour, q.textured ? uv[k] : SDL_FPoint{}};
  }
}

// Art that shows which way up it is drawn: four quarters of their own
// colours, half see-through at the top.
SDL_Surface* MakeArt() {
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, kArtSize, kArtSize, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Color quarters[4] = {{230, 40, 40, 128}, {40, 230, 40, 128}, {40, 40, 230, 255}, {230, 230, 40, 255}};
  for (int y = 0; y < kArtSize; ++y)
    for (int x = 0; x < kArtSize; ++x) {
      const SDL_Color c = quarters[(y >= kArtSize / 2) * 2 + (x >= kArtSize / 2)];
      static_cast<Uint32*>(art->pixels)[y * (art->pitch / 4) + x] = SDL_MapRGBA(art->format, c.r, c.g, c.b, c.a);
    }
  return art;
}

// A 300 x 300 output drawn by the software renderer, with the art as atlas page 0.
struct SoftwareOutput {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* art = nullptr;
  SpriteBatch batch{[this](TextureKey key) { return key.source == TextureKey::Source::None ? nullptr : art; }};

  SoftwareOutput() {
    SDL_Surface* pixels = MakeArt();
    art = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(art, SDL_BLENDMODE_BLEND);
  }
  ~SoftwareOutput() {
    batch.ReleaseTextures();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void Clear() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  // The quads through the sprite batch, as the game draws.
  void DrawBatched(const std::vector<QuadCase>& quads) {
    batch.Begin(renderer);
    for (const QuadCase& q : quads) {
      SDL_Vertex corners[4];
      CornersOf(q, corners);
      batch.AddQuad(q.textured ? TextureKey{TextureKey::Source::AtlasPage, 0} : TextureKey{}, corners);
    }
    batch.Flush();
  }
  // The quads handed straight to SDL, one geometry call each.
  void DrawDirect(const std::vector<QuadCase>& quads) {
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (const QuadCase& q : quads) {
      SDL_Vertex corners[4];
      CornersOf(q, corners);
      SDL_RenderGeometry(renderer, q.textured ? art : nullptr, corners, 4, indices, 6);
    }
  }
  SDL_Color Pixel(int x, int y) const {
    SDL_Color c;
    SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &c.r,
                &c.g, &c.b, &c.a);
    return c;
  }
};

class SoftwareQuads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::AllocationCounter::CountSdlAllocations(); }
};

TEST_F(SoftwareQuads, ASteadyFrameOfTurnedTintedAndUntexturedQuadsAllocatesNothing) {
  const std::vector<QuadCase> quads = BattleQuads();
  SoftwareOutput direct, batched;
  // The fault shown: SDL left to itself allocates on these quads every frame.
  direct.DrawDirect(quads);
  testing::AllocationCounter sdlAlone;
  direct.DrawDirect(quads);
  EXPECT_GT(sdlAlone.sdlCount(), 20);

  // The first frame makes the copies it needs; the later ones make nothing.
  batched.DrawBatched(quads);
  batched.DrawBatched(quads);
  testing::AllocationCounter steady;
  for (int frame = 0; frame < 3; ++frame) {
    batched.Clear();
    batched.DrawBatched(quads);
  }
  EXPECT_EQ(steady.sdlCount(), 0);
  EXPECT_EQ(steady.count(), 0);
}

// Each quad alone, batched and handed straight to SDL, on outputs cleared
// alike: the same pixels. Where SDL flipped a rectangle the batch draws two
// triangles, whose edges may fall a pixel apart along the quad's rim.
TEST_F(SoftwareQuads, EachQuadDrawsAsSdlDrawsIt) {
  SoftwareOutput direct, batched;
  for (const QuadCase& q : BattleQuads()) {
    direct.Clear();
    direct.DrawDirect({q});
    batched.Clear();
    batched.DrawBatched({q});
    int differing = 0, worst = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 300; ++x) {
        const SDL_Color a = direct.Pixel(x, y), b = batched.Pixel(x, y);
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        if (d > 1) ++differing;
        worst = std::max(worst, d);
      }
    const int rim = static_cast<int>(4 * (q.halfSize.x + q.halfSize.y));
    EXPECT_LE(differing, rim) << q.name << " (worst difference " << worst << ")";
  }
}

TEST_F(SoftwareQuads, ReleasedCopiesAreMadeAgainFromTheChangedArt) {
  SoftwareOutput out;
  const QuadCase tinted{.name = "faded copy", .centre = {40, 40}, .colour = {255, 255, 255, 200}};
  out.DrawBatched({tinted});
  // The art changes (an atlas built again): opaque white all over.
  std::vector<Uint32> white(kArtSize * kArtSize, 0xFFFFFFFF);
  SDL_UpdateTexture(out.art, nullptr, white.data(), kArtSize * 4);
  out.batch.ReleaseTextures();
  out.Clear();
  out.DrawBatched({tinted});
  const SDL_Color c = out.Pixel(30, 30);
  EXPECT_GT(c.r, 200);
  EXPECT_GT(c.g, 200);
  EXPECT_GT(c.b, 200);
}

}  // namespace
}  // namespace engine
