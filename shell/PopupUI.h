#pragma once
#include "common/PopupEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Entity;
}

namespace swarmbreak {

class IManagerUI;

// A window above the main screen, switched by its screen's popup manager. It
// may zoom in as it opens and out as it closes; both zooms run on real time so
// a popup opened during a pause still animates. A close counts only once the
// popup is fully open.
class PopupUI : public engine::Component {
 public:
  static constexpr float ZoomDuration = 0.35f;
  static constexpr float ZoomFrom = 0.3f;

  static void Fields(engine::FieldList<PopupUI>& f);

  virtual void Init(IManagerUI* owner) { manager = owner; }
  virtual void Open();
  virtual void Close();

  IManagerUI* manager = nullptr;
  PopupType popupType = PopupType::NONE;
  engine::Entity* tfBlackPanel = nullptr;
  OpenPopupAnim OpenAnim = OpenPopupAnim::NONE;
  ClosePopupAnim CloseAnim = ClosePopupAnim::NONE;
  engine::Vec3 originScale = engine::Vec3::One();
  bool canSelect = false;

 private:
  void Hide();
};

}  // namespace swarmbreak
