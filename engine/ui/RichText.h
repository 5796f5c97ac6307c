#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// A stretch of a label's text in one style.
struct RichTextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool operator==(const RichTextRun&) const = default;
};

// Splits marked-up text into runs: <color=#rrggbb> or <color=#rrggbbaa> ...
// </color> and <b> ... </b>, nested freely. Text outside any colour tag takes
// `baseColor`. Anything that is not one of these tags (a lone '<', an unknown
// or malformed tag, a closing tag with nothing open) is kept as plain text.
std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor, bool baseBold = false);
// The same into `runs`, whose text buffers are reused: a label that changes
// its text every frame parses it without allocating.
void ParseRichText(std::string_view text, Color baseColor, bool baseBold, std::vector<RichTextRun>& runs);

}  // namespace engine
