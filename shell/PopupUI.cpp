/*
 * Shows and hides one popup, with canSelect as the gate: Open sets it once the popup is fully
 * shown, and Close needs it and clears it, so a second Close during the zoom out does nothing.
 */
#include "shell/PopupUI.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "shell/SoundController.h"

namespace swarmbreak {

void PopupUI::Fields(engine::FieldList<PopupUI>& f) {
  f.Field("popupType", &PopupUI::popupType)
      .Field("tfBlackPanel", &PopupUI::tfBlackPanel)
      .Field("OpenAnim", &PopupUI::OpenAnim)
      .Field("CloseAnim", &PopupUI::CloseAnim);
}

void PopupUI::Open() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SOUND_TYPE::UI_OPEN_POPUP);
  // A popup reopened while it zooms out must not be hidden when that zoom ends.
  engine::Tweens::Kill(entity());
  // Full size is fixed at 1 rather than read from the transform, which a killed zoom may have left
  // anywhere between 0.3 and 1.
  originScale = engine::Vec3::One();
  canSelect = false;
  if (tfBlackPanel) tfBlackPanel->SetActive(true);
  if (OpenAnim != OpenPopupAnim::ZOOM_IN) {
    canSelect = true;
    entity().SetActive(true);
    return;
  }
  // Shrunk before it is activated, so it does not appear at full size first.
  transform().SetLocalScale(originScale * ZoomFrom);
  entity().SetActive(true);
  engine::Tweens::Scale(transform(), originScale, ZoomDuration).SetUpdate(true).OnComplete([this] { canSelect = true; });
}

void PopupUI::Close() {
  if (!canSelect) return;
  canSelect = false;
  if (CloseAnim != ClosePopupAnim::ZOOM_OUT) return Hide();
  engine::Tweens::Scale(transform(), ZoomFrom, ZoomDuration).SetUpdate(true).OnComplete([this] { Hide(); });
}

// The shared end of both ways to close: at once, or when the zoom out completes.
void PopupUI::Hide() {
  if (tfBlackPanel) tfBlackPanel->SetActive(false);
  entity().SetActive(false);
}

}  // namespace swarmbreak
