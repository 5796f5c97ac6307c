/*
 * Looks up the term once, in Awake, so a term or language changed later does not reach the label.
 */
#include "shell/LocalizedText.h"

#include "common/GameTexts.h"
#include "engine/core/Entity.h"
#include "engine/ui/Label.h"

namespace swarmbreak {

void LocalizedText::Fields(engine::FieldList<LocalizedText>& f) { f.Field("term", &LocalizedText::term); }

void LocalizedText::Awake() {
  if (auto* label = entity().GetComponent<engine::Label>()) label->SetText(GameTexts::Get(term));
}

}  // namespace swarmbreak
