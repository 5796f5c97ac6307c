#include "engine/render/SoftwareQuadSubmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Whether every side of the quad runs along an axis of the screen.
bool UprightOnScreen(const SDL_Vertex* quad) {
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint a = quad[i].position, b = quad[(i + 1) % 4].position;
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

// Whether the art's axes lie along the screen's, each way or the other
// (unlike art turned a quarter).
bool ArtAlongScreenAxes(const SDL_Vertex* quad) {
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex &a = quad[i], &b = quad[(i + 1) % 4];
    if ((b.position.x == a.position.x) != (b.tex_coord.x == a.tex_coord.x) ||
        (b.position.y == a.position.y) != (b.tex_coord.y == a.tex_coord.y))
      return false;
  }
  return true;
}

// Whether the art runs the way the screen does along every side, as in a
// plain copy; mirrored or upside down it does not.
bool ArtRunsWithScreen(const SDL_Vertex* quad) {
  const auto sign = [](float d) { return (d > 0) - (d < 0); };
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex &a = quad[i], &b = quad[(i + 1) % 4];
    if (sign(b.position.x - a.position.x) != sign(b.tex_coord.x - a.tex_coord.x) ||
        sign(b.position.y - a.position.y) != sign(b.tex_coord.y - a.tex_coord.y))
      return false;
  }
  return true;
}

// Whether SDL scales the rectangle it copies for an upright quad: it cuts
// the quad's width and height down to whole pixels, and takes the art
// between its edges cut down to whole pixels each. (One that comes out
// empty is not drawn at all, whichever copy it is sent to.)
bool CopiedScaled(const SDL_Vertex* quad, SDL_Point textureSize) {
  float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
  float u0 = quad[0].tex_coord.x, u1 = u0, v0 = quad[0].tex_coord.y, v1 = v0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, quad[i].position.x), x1 = std::max(x1, quad[i].position.x);
    y0 = std::min(y0, quad[i].position.y), y1 = std::max(y1, quad[i].position.y);
    u0 = std::min(u0, quad[i].tex_coord.x), u1 = std::max(u1, quad[i].tex_coord.x);
    v0 = std::min(v0, quad[i].tex_coord.y), v1 = std::max(v1, quad[i].tex_coord.y);
  }
  const auto pixel = [](float at, int size) { return static_cast<int>(at * size); };
  return static_cast<int>(x1 - x0) != pixel(u1, textureSize.x) - pixel(u0, textureSize.x) ||
         static_cast<int>(y1 - y0) != pixel(v1, textureSize.y) - pixel(v0, textureSize.y);
}

bool OneColour(const SDL_Vertex* quad) {
  const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  return same(quad[0].color, quad[1].color) && same(quad[0].color, quad[2].color) &&
         same(quad[0].color, quad[3].color);
}

// Whether an upright quad starts at its top left corner, as those SDL fills
// as rectangles do; from another corner it fills two triangles.
bool StartsTopLeft(const SDL_Vertex* quad) {
  for (int i = 1; i < 4; ++i)
    if (quad[i].position.x < quad[0].position.x || quad[i].position.y < quad[0].position.y) return false;
  return true;
}

// Gives an upright quad that SDL would fill as two triangles (its corners
// start elsewhere than at its top left, as the interface's do) the corners
// SDL fills as a rectangle, far faster: from the top left, on the whole
// pixels its triangles start from, so the same pixels are filled.
void FillAsRectangle(SDL_Vertex* quad) {
  float x0 = quad[0].position.x, x1 = x0, y0 = quad[0].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, quad[i].position.x), x1 = std::max(x1, quad[i].position.x);
    y0 = std::min(y0, quad[i].position.y), y1 = std::max(y1, quad[i].position.y);
  }
  const auto edge = [](float at) { return std::floor(at); };
  const SDL_FPoint corners[4] = {{edge(x0), edge(y0)}, {edge(x1), edge(y0)}, {edge(x1), edge(y1)}, {edge(x0), edge(y1)}};
  for (int i = 0; i < 4; ++i) quad[i].position = corners[i];
}

// How SDL is to draw one quad, and from which texture.
struct QuadPlan {
  // Triangles may come from any copy of the texture.
  bool anyCopy = false;
  SDL_Texture* texture = nullptr;
  // Split along the diagonal from its second corner to its fourth, which
  // SDL does not take for a flipped rectangle.
  bool otherDiagonal = false;
};

}  // namespace

SoftwareQuadSubmitter::~SoftwareQuadSubmitter() { Release(); }

void SoftwareQuadSubmitter::Release() {
  copies_.Release();
  if (whitePixel_) SDL_DestroyTexture(whitePixel_);
  whitePixel_ = nullptr;
}

SDL_Texture* SoftwareQuadSubmitter::WhitePixel(SDL_Renderer* renderer) {
  if (whitePixel_) return whitePixel_;
  whitePixel_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const Uint32 white = 0xFFFFFFFF;
  if (whitePixel_) SDL_UpdateTexture(whitePixel_, nullptr, &white, sizeof white);
  return whitePixel_;
}

bool SoftwareQuadSubmitter::IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SoftwareQuadSubmitter::Submit(SDL_Renderer* renderer, SDL_Texture* texture, bool pixelsHoldStill,
                                   std::vector<SDL_Vertex>& corners) {
  SDL_Point textureSize{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  SDL_Texture* white = texture ? nullptr : WhitePixel(renderer);
  if (white) {
    // Untextured shapes blend as the renderer's drawing does.
    SDL_BlendMode drawing = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &drawing);
    SDL_SetTextureBlendMode(white, drawing);
  }
  const int quads = static_cast<int>(corners.size() / 4);
  int partStart = 0;
  bool partHasTexture = false;
  SDL_Texture* partTexture = texture;
  indices_.clear();
  for (int q = 0; q < quads; ++q) {
    SDL_Vertex* quad = &corners[q * 4];
    const bool upright = UprightOnScreen(quad);
    QuadPlan plan;
    if (texture) {
      const bool alongAxes = upright && ArtAlongScreenAxes(quad);
      const bool copied = alongAxes && ArtRunsWithScreen(quad);
      plan.anyCopy = !copied;
      plan.otherDiagonal = alongAxes && !copied;
      if (copied && pixelsHoldStill)
        plan.texture = copies_.For(renderer, texture, BlitKind::Of(CopiedScaled(quad, textureSize), quad[0].color));
      else if (copied)
        plan.texture = texture;
    } else if (white && !(upright && OneColour(quad))) {
      plan.texture = white;
      for (int i = 0; i < 4; ++i) quad[i].tex_coord = {0.5f, 0.5f};
    } else if (!StartsTopLeft(quad)) {
      FillAsRectangle(quad);
    }
    if (!plan.anyCopy) {
      if (partHasTexture && plan.texture != partTexture) {
        SubmitPart(renderer, partTexture, &corners[partStart * 4], q - partStart);
        partStart = q;
        indices_.clear();
      }
      partTexture = plan.texture;
      partHasTexture = true;
    }
    const int first = (q - partStart) * 4;
    if (plan.otherDiagonal)
      indices_.insert(indices_.end(), {first, first + 1, first + 3, first + 1, first + 2, first + 3});
    else
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SubmitPart(renderer, partTexture, &corners[partStart * 4], quads - partStart);
}

void SoftwareQuadSubmitter::SubmitPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners,
                                       int quads) {
  if (quads <= 0) return;
  SDL_RenderGeometry(renderer, texture, corners, quads * 4, indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
