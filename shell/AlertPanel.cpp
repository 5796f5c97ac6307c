/*
 * Fills one reusable box with texts and callbacks, opens it with a zoom and passes button taps to
 * the stored callbacks. Both ShowNotice forms store their actions, set the texts, pick the buttons
 * and end in ZoomIn, which holds canSelect false until the zoom completes. The button handlers
 * check that flag before they hand an action to Answer.
 */
#include "shell/AlertPanel.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {
void PlayUiSound(SOUND_TYPE type) {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(type);
}

void Show(engine::Button* button, bool shown) {
  if (button) button->entity().SetActive(shown);
}
}  // namespace

void AlertPanel::Fields(engine::FieldList<AlertPanel>& f) {
  f.Field("txtNoticeTitle", &AlertPanel::txtNoticeTitle)
      .Field("txtNoticeContent", &AlertPanel::txtNoticeContent)
      .Field("goNotice", &AlertPanel::goNotice)
      .Field("btnOk", &AlertPanel::btnOk)
      .Field("btnAccept", &AlertPanel::btnAccept)
      .Field("btnCancel", &AlertPanel::btnCancel)
      .Field("btnClose", &AlertPanel::btnClose);
}

void AlertPanel::Awake() {
  // A second panel, such as one from a newly loaded scene, is hidden and destroyed before it wires
  // buttons or is marked to survive loads.
  if (Instance() != this) {
    entity().SetActive(false);
    world().Destroy(&entity());
    return;
  }
  entity().SetSurvivesSceneLoad(true);
  WireButtons();
}

void AlertPanel::WireButtons() {
  if (btnOk) btnOk->AddListener([this] { OnClose(); });
  if (btnClose) btnClose->AddListener([this] { OnClose(); });
  if (btnAccept) btnAccept->AddListener([this] { OnAccept(); });
  if (btnCancel) btnCancel->AddListener([this] { OnCancel(); });
}

void AlertPanel::ShowNotice(std::string content, Action onClose, std::string_view title) {
  actionClose = std::move(onClose);
  SetTexts(std::move(content), title);
  ShowButtons(false);
  ZoomIn();
}

void AlertPanel::ShowNotice(std::string content, Action onOk, Action onClose, std::string_view title) {
  actionOk = std::move(onOk);
  actionClose = std::move(onClose);
  SetTexts(std::move(content), title);
  ShowButtons(true);
  ZoomIn();
}

void AlertPanel::SetTexts(std::string content, std::string_view title) {
  if (txtNoticeContent) txtNoticeContent->SetText(std::move(content));
  if (txtNoticeTitle) txtNoticeTitle->SetText(std::string(title.empty() ? STRING_NOTICE : title));
}

// The corner button is left out because it serves both kinds of message.
void AlertPanel::ShowButtons(bool question) {
  Show(btnOk, !question);
  Show(btnAccept, question);
  Show(btnCancel, question);
}

void AlertPanel::ZoomIn() {
  if (!goNotice) return;
  canSelect = false;
  // A message may arrive while the box is still zooming; the old tween is stopped so that two do
  // not drive the same scale.
  engine::Tweens::Kill(*goNotice);
  goNotice->transform().SetLocalScale(engine::Vec3::One() * ZoomFrom);
  goNotice->SetActive(true);
  // SetUpdate(true) frees the zoom from the game's time scale. With game time stopped, canSelect
  // would otherwise stay false and the box could not be answered.
  engine::Tweens::Scale(goNotice->transform(), 1.0f, ZoomDuration).SetUpdate(true).OnComplete([this] {
    canSelect = true;
  });
}

// The box is hidden before the answer runs, so an answer that shows another
// message leaves that one open; the action runs from a copy because showing
// another message replaces the stored one.
void AlertPanel::Answer(const Action& action) {
  const Action answer = action;
  if (goNotice) goNotice->SetActive(false);
  if (answer) answer();
}

void AlertPanel::OnClose() {
  // A tap during the zoom is dropped silently here, whereas accept and cancel play their sound
  // before the check.
  if (!canSelect) return;
  Answer(actionClose);
  PlayUiSound(SOUND_TYPE::UI_BUTTON_CLICK);
}

void AlertPanel::OnAccept() {
  PlayUiSound(SOUND_TYPE::UI_BUTTON_CLICK);
  if (canSelect) Answer(actionOk);
}

void AlertPanel::OnCancel() {
  PlayUiSound(SOUND_TYPE::UI_FAIL);
  // Cancel shares actionClose with the corner button, so a question cannot tell the two apart.
  if (canSelect) Answer(actionClose);
}

}  // namespace swarmbreak
