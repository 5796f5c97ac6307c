#pragma once
#include <string>
#include <string_view>

#include "engine/i18n/Localization.h"

namespace swarmbreak {

// The texts of the player's language for the game's screens. Start-up points
// it at the program's texts; without them a term shows as itself.
class GameTexts {
 public:
  static void Use(const engine::Localization* texts) { texts_ = texts; }
  static std::string Get(std::string_view term) { return texts_ ? texts_->Get(term) : std::string(term); }

 private:
  static inline const engine::Localization* texts_ = nullptr;
};

}  // namespace swarmbreak
