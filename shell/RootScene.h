#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace swarmbreak {

// Starts the loading scene the program opens on with the loading jingle. The
// texts' language is chosen from the system before any scene is built (every
// screen, the battle's too, reads it), and the application paces every scene
// at 60 frames a second.
class RootScene : public engine::Component {
 public:
  // "vi" for a Vietnamese system, otherwise "en".
  static std::string LanguageOfSystem(std::string_view systemLanguage);

  void Start() override;
};

}  // namespace swarmbreak
