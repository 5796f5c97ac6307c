/*
 * Looks up popups by type and switches between them. CollectPopups has to run first, because Open
 * and Back reach popups only through GetPopup and skip a type the map lacks.
 */
#include "shell/IManagerUI.h"

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "shell/PopupUI.h"

namespace swarmbreak {

void IManagerUI::CollectPopups(engine::Entity& root) {
  std::vector<PopupUI*> popups;
  root.GetComponentsInChildren(popups, true);
  for (PopupUI* popup : popups) {
    // emplace keeps the first popup of a type; a later one gets no Init here.
    if (!dictPopup.emplace(popup->popupType, popup).second) {
      engine::Log::Error("Popup type registered twice: " + std::string(ToString(popup->popupType)) + " on " +
                         popup->entity().name());
      continue;
    }
    popup->Init(this);
  }
}

PopupUI* IManagerUI::GetPopup(PopupType type) const {
  const auto it = dictPopup.find(type);
  return it == dictPopup.end() ? nullptr : it->second;
}

void IManagerUI::Open(PopupType type, bool isOverride) {
  if (type == curPopup && !ReopensCurrentPopup()) return;
  lastPopup = curPopup;
  // Both fields change before any popup is called, so a popup's Open already sees the new state.
  curPopup = type;
  if (PopupUI* popup = GetPopup(curPopup)) popup->Open();
  else engine::Log::Warning("No popup for type " + std::string(ToString(type)));
  // On a reopen both types are equal, and closing the previous one would close the popup just
  // opened.
  if (lastPopup == curPopup || isOverride) return;
  if (PopupUI* previous = GetPopup(lastPopup)) previous->Close();
}

void IManagerUI::Back() {
  if (lastPopup == PopupType::NONE) return;
  // After opening A and then B, Back shows A, and a second Back shows B again.
  std::swap(curPopup, lastPopup);
  if (PopupUI* popup = GetPopup(curPopup)) popup->Open();
  if (PopupUI* other = GetPopup(lastPopup)) other->Close();
}

}  // namespace swarmbreak
