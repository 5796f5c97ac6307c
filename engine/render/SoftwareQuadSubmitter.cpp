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

// Whether the quad runs round from its top left corner, its art the same
// way, neither of them empty: how the world builds every unturned,
// unmirrored quad. Such a quad is upright, its art along the screen's axes
// and running with it: SDL copies it as a rectangle.
bool PlainRectangle(const SDL_Vertex* quad) {
  const SDL_FPoint p0 = quad[0].position, p1 = quad[1].position, p2 = quad[2].position, p3 = quad[3].position;
  const SDL_FPoint t0 = quad[0].tex_coord, t1 = quad[1].tex_coord, t2 = quad[2].tex_coord, t3 = quad[3].tex_coord;
  return p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x && p1.x > p0.x && p3.y > p0.y &&
         t0.y == t1.y && t1.x == t2.x && t2.y == t3.y && t3.x == t0.x && t1.x > t0.x && t3.y > t0.y;
}

// The extent of an upright quad on the screen and of its art on the texture.
struct Extent {
  float x0, x1, y0, y1;
  float u0, u1, v0, v1;

  static Extent Of(const SDL_Vertex* quad) {
    Extent e{quad[0].position.x, quad[0].position.x, quad[0].position.y, quad[0].position.y,
             quad[0].tex_coord.x, quad[0].tex_coord.x, quad[0].tex_coord.y, quad[0].tex_coord.y};
    for (int i = 1; i < 4; ++i) {
      e.x0 = std::min(e.x0, quad[i].position.x), e.x1 = std::max(e.x1, quad[i].position.x);
      e.y0 = std::min(e.y0, quad[i].position.y), e.y1 = std::max(e.y1, quad[i].position.y);
      e.u0 = std::min(e.u0, quad[i].tex_coord.x), e.u1 = std::max(e.u1, quad[i].tex_coord.x);
      e.v0 = std::min(e.v0, quad[i].tex_coord.y), e.v1 = std::max(e.v1, quad[i].tex_coord.y);
    }
    return e;
  }
  // The same, read off a plain rectangle's corners.
  static Extent OfPlain(const SDL_Vertex* quad) {
    return {quad[0].position.x,  quad[2].position.x,  quad[0].position.y,  quad[2].position.y,
            quad[0].tex_coord.x, quad[2].tex_coord.x, quad[0].tex_coord.y, quad[2].tex_coord.y};
  }
};

// Whether SDL scales the rectangle it copies for an upright quad: it cuts
// the quad's width and height down to whole pixels, and takes the art
// between its edges cut down to whole pixels each. (One that comes out
// empty is not drawn at all, whichever copy it is sent to.)
bool CopiedScaled(const Extent& e, SDL_Point textureSize) {
  const auto pixel = [](float at, int size) { return static_cast<int>(at * size); };
  return static_cast<int>(e.x1 - e.x0) != pixel(e.u1, textureSize.x) - pixel(e.u0, textureSize.x) ||
         static_cast<int>(e.y1 - e.y0) != pixel(e.v1, textureSize.y) - pixel(e.v0, textureSize.y);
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

// A quad's two triangles, split along the diagonal from its first corner
// to its third, or from its second to its fourth.
constexpr int kAlongFirstDiagonal[6] = {0, 1, 2, 0, 2, 3};
constexpr int kAlongOtherDiagonal[6] = {0, 1, 3, 1, 2, 3};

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
                                   SDL_Vertex* corners, int quads) {
  SDL_Point textureSize{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
  SDL_Texture* white = texture ? nullptr : WhitePixel(renderer);
  if (white) {
    // Untextured shapes blend as the renderer's drawing does.
    SDL_BlendMode drawing = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &drawing);
    SDL_SetTextureBlendMode(white, drawing);
  }
  int partStart = 0;
  bool partHasTexture = false;
  SDL_Texture* partTexture = texture;
  // Each quad's indices count from its part's first corner. The list only
  // grows, so it is not cleared again for every run.
  if (indices_.size() < 6 * static_cast<size_t>(quads)) indices_.resize(6 * static_cast<size_t>(quads));
  // Runs of quads mostly keep to one kind of blit.
  int lastKind = -1;
  SDL_Texture* lastCopy = nullptr;
  for (int q = 0; q < quads; ++q) {
    SDL_Vertex* quad = &corners[q * 4];
    // Most textured quads are plain rectangles, told apart in one look.
    const bool plain = texture && PlainRectangle(quad);
    const bool upright = plain || UprightOnScreen(quad);
    QuadPlan plan;
    if (texture) {
      const bool alongAxes = plain || (upright && ArtAlongScreenAxes(quad));
      const bool copied = plain || (alongAxes && ArtRunsWithScreen(quad));
      plan.anyCopy = !copied;
      plan.otherDiagonal = alongAxes && !copied;
      if (copied && pixelsHoldStill) {
        const Extent extent = plain ? Extent::OfPlain(quad) : Extent::Of(quad);
        const BlitKind kind = BlitKind::Of(CopiedScaled(extent, textureSize), quad[0].color);
        if (kind.index() != lastKind) {
          lastKind = kind.index();
          lastCopy = copies_.For(renderer, texture, kind);
        }
        plan.texture = lastCopy;
      } else if (copied) {
        plan.texture = texture;
      }
    } else if (white && !(upright && OneColour(quad))) {
      plan.texture = white;
      for (int i = 0; i < 4; ++i) quad[i].tex_coord = {0.5f, 0.5f};
    } else if (!StartsTopLeft(quad)) {
      FillAsRectangle(quad);
    }
    if (!plan.anyCopy) {
      if (partHasTexture && plan.texture != partTexture) {
        SubmitPart(renderer, partTexture, corners, partStart, q);
        partStart = q;
      }
      partTexture = plan.texture;
      partHasTexture = true;
    }
    const int first = (q - partStart) * 4;
    const int* triangles = plan.otherDiagonal ? kAlongOtherDiagonal : kAlongFirstDiagonal;
    int* index = &indices_[6 * static_cast<size_t>(q)];
    for (int i = 0; i < 6; ++i) index[i] = first + triangles[i];
  }
  SubmitPart(renderer, partTexture, corners, partStart, quads);
}

void SoftwareQuadSubmitter::SubmitPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners,
                                       int first, int end) {
  if (end <= first) return;
  SDL_RenderGeometry(renderer, texture, corners + 4 * first, 4 * (end - first), &indices_[6 * first],
                     6 * (end - first));
}

}  // namespace engine
