#include "shell/LocalizedText.h"

#include "engine/i18n/Localization.h"
#include "engine/core/Entity.h"
#include "engine/ui/Label.h"

namespace swarmbreak {

void LocalizedText::Fields(engine::FieldList<LocalizedText>& f) { f.Field("term", &LocalizedText::term); }

void LocalizedText::Awake() {
  if (auto* label = entity().GetComponent<engine::Label>()) label->SetText(engine::Localization::Text(term));
}

}  // namespace swarmbreak
