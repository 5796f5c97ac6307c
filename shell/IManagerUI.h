#pragma once
#include <map>

#include "common/PopupEnums.h"
#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace swarmbreak {

class PopupUI;

// A screen's popup switch: one popup per type, the current one and the one
// before it. Opening a type closes the previous popup unless the new one is
// laid over it; going back swaps the two.
class IManagerUI : public engine::Component {
 public:
  virtual void Open(PopupType type, bool isOverride);
  virtual void Back();

  // Registers every popup below `root`, inactive ones included, and hands
  // each this manager. A second popup of a type already registered is
  // reported and left out.
  void CollectPopups(engine::Entity& root);
  PopupUI* GetPopup(PopupType type) const;

  std::map<PopupType, PopupUI*> dictPopup;
  PopupType curPopup = PopupType::NONE;
  PopupType lastPopup = PopupType::NONE;

 protected:
  // The battle screen opens the current popup again when asked; the home
  // screen ignores such a request.
  virtual bool ReopensCurrentPopup() const { return true; }
};

}  // namespace swarmbreak
