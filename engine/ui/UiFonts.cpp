/*
 * Opens each face and size on first request and keeps it until the UiFonts is destroyed, so
 * callers must not close what Get returns. SDL_ttf itself starts with the first request.
 * FontMeasure fetches its font on every call and still gives a line height without one.
 */
#include "engine/ui/UiFonts.h"

#include "engine/core/Log.h"

namespace engine {

UiFonts::UiFonts(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {}

UiFonts::~UiFonts() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

TTF_Font* UiFonts::Get(int pixelSize, bool bold) {
  pixelSize = pixelSize < 1 ? 1 : pixelSize;
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  if (!started_) {
    if (TTF_Init() != 0) {
      if (!reported_) Log::Error(std::string("Interface text is off: ") + TTF_GetError());
      reported_ = true;
      return nullptr;
    }
    started_ = true;
  }
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && !reported_) {
    Log::Error("Cannot open the interface font " + path + ": " + TTF_GetError());
    reported_ = true;
  }
  // A failed open is stored as null and not tried again, while a failed TTF_Init is retried on the
  // next call.
  open_[key] = font;
  return font;
}

float FontMeasure::Width(std::string_view text, bool bold) const {
  TTF_Font* font = fonts_.Get(size_, bold);
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
  return static_cast<float>(w);
}

float FontMeasure::LineHeight() const {
  TTF_Font* font = fonts_.Get(size_, false);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size_);
}

}  // namespace engine
