#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

// Sizes of text in one font size, in whatever unit the caller lays out in.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width(std::string_view text, bool bold) const = 0;
  virtual float LineHeight() const = 0;
};

// A run placed on a line: `x` from the line's start.
struct PlacedRun {
  std::string text;
  Color color;
  bool bold = false;
  float x = 0;
  int line = 0;
};

// Runs broken into lines. Lines break at '\n' and, when `maxWidth` is above
// 0, between words so that no line is wider than it (a single word wider
// than the whole width gets a line of its own and overflows).
struct TextLayout {
  std::vector<PlacedRun> runs;
  std::vector<float> lineWidths;
  float lineHeight = 0;

  int lineCount() const { return static_cast<int>(lineWidths.size()); }
  float width() const;
  float height() const { return lineHeight * lineCount(); }

  static TextLayout Build(const std::vector<RichTextRun>& text, const TextMeasure& measure, float maxWidth);
  // The same into `out`, reusing its buffers.
  static void Build(const std::vector<RichTextRun>& text, const TextMeasure& measure, float maxWidth,
                    TextLayout& out);
};

}  // namespace engine
