#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Fills lines word by word; a word is a stretch without spaces or line breaks.
class LineFiller {
 public:
  LineFiller(TextLayout& out, const TextMeasure& measure, float maxWidth)
      : out_(out), measure_(measure), maxWidth_(maxWidth) {
    out_.lineWidths.push_back(0);
  }

  void Add(const RichTextRun& run) {
    const std::string_view text = run.text;
    size_t at = 0;
    while (at < text.size()) {
      const char c = text[at];
      if (c == '\n') {
        NewLine();
        ++at;
        continue;
      }
      size_t end = at;
      if (c == ' ') {
        while (end < text.size() && text[end] == ' ') ++end;
        // Spaces at the start of a wrapped line are dropped.
        if (!(wrapped_ && lineWidth() == 0)) Place(run, text.substr(at, end - at));
      } else {
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
        const std::string_view word = text.substr(at, end - at);
        const float width = measure_.Width(word, run.bold);
        if (maxWidth_ > 0 && lineWidth() > 0 && lineWidth() + width > maxWidth_) {
          TrimTrailingSpaces();
          NewLine();
          wrapped_ = true;
        }
        Place(run, word, width);
      }
      at = end;
    }
  }

 private:
  float& lineWidth() { return out_.lineWidths.back(); }
  int line() const { return static_cast<int>(out_.lineWidths.size()) - 1; }

  void NewLine() {
    out_.lineWidths.push_back(0);
    wrapped_ = false;
  }

  void Place(const RichTextRun& run, std::string_view piece) { Place(run, piece, measure_.Width(piece, run.bold)); }
  void Place(const RichTextRun& run, std::string_view piece, float width) {
    PlacedRun* last = out_.runs.empty() ? nullptr : &out_.runs.back();
    if (last && last->line == line() && last->color == run.color && last->bold == run.bold) {
      last->text.append(piece);
    } else {
      out_.runs.push_back({std::string(piece), run.color, run.bold, lineWidth(), line()});
    }
    lineWidth() += width;
  }

  void TrimTrailingSpaces() {
    if (out_.runs.empty() || out_.runs.back().line != line()) return;
    PlacedRun& last = out_.runs.back();
    size_t keep = last.text.find_last_not_of(' ');
    keep = keep == std::string::npos ? 0 : keep + 1;
    if (keep == last.text.size()) return;
    last.text.resize(keep);
    lineWidth() = last.x + measure_.Width(last.text, last.bold);
    if (last.text.empty()) out_.runs.pop_back();
  }

  TextLayout& out_;
  const TextMeasure& measure_;
  float maxWidth_;
  bool wrapped_ = false;
};

}  // namespace

float TextLayout::width() const {
  float w = 0;
  for (float line : lineWidths) w = std::max(w, line);
  return w;
}

TextLayout TextLayout::Build(const std::vector<RichTextRun>& text, const TextMeasure& measure, float maxWidth) {
  TextLayout layout;
  layout.lineHeight = measure.LineHeight();
  LineFiller filler(layout, measure, maxWidth);
  for (const RichTextRun& run : text) filler.Add(run);
  return layout;
}

}  // namespace engine
