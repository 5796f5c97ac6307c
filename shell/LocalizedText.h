#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace swarmbreak {

// Puts the text of its term, in the player's language, on the label of its
// entity: a screen's fixed captions are authored as terms.
class LocalizedText : public engine::Component {
 public:
  static void Fields(engine::FieldList<LocalizedText>& f);

  void Awake() override;

  std::string term;
};

}  // namespace swarmbreak
