/*
 * Looks the rectangle up afresh on each call, keeping no pointer.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UiBehaviour::rectTransform() const { return entity().GetComponent<RectTransform>(); }

}  // namespace engine
