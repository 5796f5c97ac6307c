#include "engine/ui/RichText.h"

#include "engine/templates/FieldCodec.h"

namespace engine {
namespace {

class RunBuilder {
 public:
  RunBuilder(Color baseColor, bool baseBold) : baseColor_(baseColor), baseBold_(baseBold) {}

  void Append(std::string_view text) {
    if (text.empty()) return;
    const Color color = colors_.empty() ? baseColor_ : colors_.back();
    const bool bold = baseBold_ || boldDepth_ > 0;
    if (!runs_.empty() && runs_.back().color == color && runs_.back().bold == bold)
      runs_.back().text.append(text);
    else
      runs_.push_back({std::string(text), color, bold});
  }

  // Applies `tag` (the text between '<' and '>'); false when it is not one.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth_;
      return true;
    }
    if (tag == "/b") {
      if (boldDepth_ == 0) return false;
      --boldDepth_;
      return true;
    }
    if (tag == "/color") {
      if (colors_.empty()) return false;
      colors_.pop_back();
      return true;
    }
    constexpr std::string_view kColor = "color=";
    if (tag.starts_with(kColor)) {
      std::string_view value = tag.substr(kColor.size());
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      Color color;
      if (!detail::ReadHexColor(std::string(value), color)) return false;
      colors_.push_back(color);
      return true;
    }
    return false;
  }

  std::vector<RichTextRun> Take() { return std::move(runs_); }

 private:
  Color baseColor_;
  bool baseBold_;
  std::vector<Color> colors_;
  int boldDepth_ = 0;
  std::vector<RichTextRun> runs_;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold) {
  RunBuilder builder(baseColor, baseBold);
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('<', at);
    if (open == std::string_view::npos) {
      builder.Append(text.substr(at));
      break;
    }
    builder.Append(text.substr(at, open - at));
    const size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) {
      builder.Append(text.substr(open));
      break;
    }
    if (builder.Apply(text.substr(open + 1, close - open - 1))) {
      at = close + 1;
    } else {
      builder.Append(text.substr(open, 1));
      at = open + 1;
    }
  }
  return builder.Take();
}

}  // namespace engine
