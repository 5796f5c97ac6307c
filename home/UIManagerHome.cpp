/*
 * Collects the home scene's popups, opens the two starting screens and answers requests for a
 * missing screen with a notice.
 */
#include "home/UIManagerHome.h"

#include "common/GameTexts.h"
#include "shell/AlertPanel.h"

namespace swarmbreak {

void UIManagerHome::Fields(engine::FieldList<UIManagerHome>& f) {
  f.Field("defaulPopup", &UIManagerHome::defaulPopup).Field("campaignPopup", &UIManagerHome::campaignPopup);
}

void UIManagerHome::Awake() { CollectPopups(entity()); }

void UIManagerHome::Start() {
  // The order matters: the campaign opens second and so ends up as the current screen.
  Open(defaulPopup, false);
  Open(campaignPopup, false);
}

void UIManagerHome::Open(PopupType type, bool isOverride) {
  // The current type skips the lookup and goes straight to the base class.
  if (type != curPopup && !GetPopup(type)) return ShowComingSoon();
  IManagerUI::Open(type, isOverride);
}

void UIManagerHome::ShowComingSoon() {
  if (AlertPanel* alert = AlertPanel::Instance()) alert->ShowNotice(GameTexts::Get(STR_COMING_SOON), nullptr);
}

}  // namespace swarmbreak
