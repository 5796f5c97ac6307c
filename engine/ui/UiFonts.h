#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/TextLayout.h"

namespace engine {

// The interface's two faces, regular and bold, opened at each pixel size
// asked for. A face that cannot be opened is reported once and its text is
// not drawn.
class UiFonts {
 public:
  static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit UiFonts(std::string regularPath = kRegular, std::string boldPath = kBold);
  ~UiFonts();
  UiFonts(const UiFonts&) = delete;
  UiFonts& operator=(const UiFonts&) = delete;

  // The face at `pixelSize`, or null.
  TTF_Font* Get(int pixelSize, bool bold);
  const std::string& path(bool bold) const { return bold ? boldPath_ : regularPath_; }

 private:
  bool started_ = false;
  bool reported_ = false;
  std::string regularPath_;
  std::string boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

// Text sizes in pixels of the faces at one size.
class FontMeasure final : public TextMeasure {
 public:
  FontMeasure(UiFonts& fonts, int pixelSize) : fonts_(fonts), size_(pixelSize) {}
  float Width(std::string_view text, bool bold) const override;
  float LineHeight() const override;

 private:
  UiFonts& fonts_;
  int size_;
};

}  // namespace engine
