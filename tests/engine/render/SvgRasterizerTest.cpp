/*
 * Checks the two steps of turning an SVG into pixels: reading the authored size from the root tag,
 * and rasterising a file at a requested density. Size reading works on plain strings, while
 * rasterising needs real files, which a fixture writes to a temp folder and removes again.
 * Failures are expected as an empty optional or as a null surface with a reason in the error
 * string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/SvgRasterizer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SizeCase {
  std::string svg;
  bool readable;
  Vec2 size;
};

// Several cases guard against careless matching: stroke-width must not pass for width, and the
// width of a child rect must not stand in for one missing on the root. Plain numbers and px are
// accepted; cm, a zero width and a lone viewBox are not.
TEST(SvgRasterizer, ReadsTheRootSizeOnly) {
  const SizeCase cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="68" viewBox="0 0 80 68">)", true, {80, 68}},
      {R"(<svg width='12.5px' height = "40px">)", true, {12.5f, 40}},
      {R"(<?xml version="1.0"?><svg stroke-width="4" width="10" height="20">)", true, {10, 20}},
      {R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)", false, {}},
      {R"(<svg stroke-width="3" height="10"><rect width="5"/></svg>)", false, {}},
      {R"(<svg width="2cm" height="2cm">)", false, {}},
      {R"(<svg width="0" height="10">)", false, {}},
      {"not svg at all", false, {}},
  };
  for (const SizeCase& c : cases) {
    auto size = SvgRasterizer::ReadAuthoredSize(c.svg);
    // Stops the test on a mismatch; the check below then compares sizes only where one was read.
    ASSERT_EQ(size.has_value(), c.readable) << c.svg;
    if (size) {
      EXPECT_EQ(*size, c.size) << c.svg;
    }
  }
}

class SvgRasterizerFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("swarmbreak_svg_test-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& text) {
    fs::path path = folder_ / name;
    std::ofstream(path) << text;
    return path.string();
  }

  fs::path folder_;
};

SDL_Color SurfacePixel(SDL_Surface* surface, int x, int y) {
  // The pitch counts bytes, so this indexing needs a surface with four bytes per pixel.
  Uint32 pixel = static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  SDL_Color color;
  SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

TEST_F(SvgRasterizerFile, DrawsAtTheRequestedScale) {
  // 64 x 32 authored pixels at 128 per unit is half a unit by a quarter.
  std::string path = Write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">
<rect x="0" y="0" width="64" height="32" fill="#ff3b5c" stroke="#1b1b2f" stroke-width="4"/></svg>)");
  std::string error;
  for (float pixelsPerUnit : {64.f, 128.f, 300.f}) {
    // The second argument is the density the art was drawn at, the third the one wanted. At 300
    // the box becomes 0.5 x 300 = 150 by 0.25 x 300 = 75 pixels.
    SDL_Surface* surface = SvgRasterizer::Rasterize(path, 128, pixelsPerUnit, error);
    ASSERT_NE(surface, nullptr) << error;
    EXPECT_EQ(surface->w, std::lround(0.5f * pixelsPerUnit));
    EXPECT_EQ(surface->h, std::lround(0.25f * pixelsPerUnit));
    // The centre is well clear of the outline, which reaches only 2 authored pixels inwards, so
    // the pure fill colour is expected at each scale.
    SDL_Color centre = SurfacePixel(surface, surface->w / 2, surface->h / 2);
    EXPECT_EQ(centre.r, 0xff);
    EXPECT_EQ(centre.g, 0x3b);
    EXPECT_EQ(centre.b, 0x5c);
    EXPECT_EQ(centre.a, 255);
    // The caller owns the returned surface and has to free it, here once per scale.
    SDL_FreeSurface(surface);
  }
}

TEST_F(SvgRasterizerFile, ReportsWhyAFileCannotBeDrawn) {
  std::string error;
  EXPECT_EQ(SvgRasterizer::Rasterize((folder_ / "absent.svg").string(), 128, 64, error), nullptr);
  EXPECT_EQ(error, "cannot read file");
  std::string unsized = Write("unsized.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
  EXPECT_EQ(SvgRasterizer::Rasterize(unsized, 128, 64, error), nullptr);
  // The file exists but gives no size, so the reason must differ from the unreadable file above;
  // only part of the wording is fixed.
  EXPECT_NE(error.find("width and height"), std::string::npos);
}

}  // namespace
}  // namespace engine
