/*
 * Reads an SVG file whole, takes the authored size from its root tag, scales it to the wanted
 * pixels per unit and has SDL_image draw it at that size. The size is held to the same limit
 * twice, as authored and as drawn, before a surface is made. A failure returns null with a message
 * in `error`, which success leaves untouched.
 */
#include "engine/render/SvgRasterizer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// The value of attribute `name` inside one tag's text, or nothing. The name must
// stand on its own so that "width" does not match "stroke-width".
std::optional<std::string> AttributeValue(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t pos = at + name.size();
    while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos]))) ++pos;
    // The name may also turn up as a word inside another attribute's value; without an equals sign
    // after it the search goes on.
    if (pos >= tag.size() || tag[pos] != '=') continue;
    ++pos;
    while (pos < tag.size() && std::isspace(static_cast<unsigned char>(tag[pos]))) ++pos;
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    size_t end = tag.find(tag[pos], pos + 1);
    if (end == std::string::npos) return std::nullopt;
    return tag.substr(pos + 1, end - pos - 1);
  }
  return std::nullopt;
}

// A length in pixels; "px" or no unit only, since art is authored in pixels.
std::optional<float> PixelLength(const std::string& text) {
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  std::string unit(end);
  // "12px" passes; "12 px", "50%" and "2em" do not. Writing the test as !(value > 0) turns away
  // NaN as well, while an infinite value passes here and fails the upper limit in
  // ReadAuthoredSize.
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !(value > 0)) return std::nullopt;
  return value;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  // An empty file still counts as read; its empty text is turned down later for having no root.
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

std::string SvgRasterizer::LargestText() { return std::to_string(static_cast<int>(kLargestPixels)); }

std::optional<Vec2> SvgRasterizer::ReadAuthoredSize(const std::string& svgText) {
  size_t open = svgText.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  size_t close = svgText.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  std::string tag = svgText.substr(open, close - open);
  auto width = AttributeValue(tag, "width");
  auto height = AttributeValue(tag, "height");
  if (!width || !height) return std::nullopt;
  auto w = PixelLength(*width);
  auto h = PixelLength(*height);
  if (!w || !h || *w > kLargestPixels || *h > kLargestPixels) return std::nullopt;
  return Vec2{*w, *h};
}

SDL_Surface* SvgRasterizer::Rasterize(const std::string& path, float authoredPixelsPerUnit,
                                      float pixelsPerUnit, std::string& error) {
  std::string text;
  if (!ReadFile(path, text)) {
    error = "cannot read file";
    return nullptr;
  }
  auto authored = ReadAuthoredSize(text);
  if (!authored) {
    error = "the <svg> root needs width and height in pixels, each at most " + LargestText();
    return nullptr;
  }
  const float scale = pixelsPerUnit / authoredPixelsPerUnit;
  // Asked this way round, the test also fails for a NaN or infinite scale, as when
  // authoredPixelsPerUnit is 0, so neither reaches the rounding below.
  if (!(authored->x * scale <= kLargestPixels && authored->y * scale <= kLargestPixels)) {
    error = "would be drawn larger than " + LargestText() + " pixels";
    return nullptr;
  }
  // Art 64 pixels wide, authored at 32 per unit and wanted at 48, comes out 96 wide. A side that
  // would round to 0 is kept at one pixel.
  int width = std::max(1, static_cast<int>(std::lround(authored->x * scale)));
  int height = std::max(1, static_cast<int>(std::lround(authored->y * scale)));

  // The stream reads the string's memory in place, so `text` must stay alive and unchanged until
  // the stream is closed.
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, width, height);
  // The SVG loader leaves its stream open, so it is closed here whether or not the drawing worked.
  SDL_RWclose(source);
  if (!drawn) {
    error = std::string("cannot draw SVG: ") + SDL_GetError();
    return nullptr;
  }
  // Everything downstream (packing, tests, texture upload) expects one byte order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  // The conversion made a surface of its own, so the first is freed even when the conversion
  // failed.
  SDL_FreeSurface(drawn);
  if (!rgba) error = std::string("cannot convert pixels: ") + SDL_GetError();
  return rgba;
}

}  // namespace engine
