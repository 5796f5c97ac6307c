#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "common/Singleton.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
class Label;
}  // namespace engine

namespace swarmbreak {

// The game's one message box, kept across scene loads: a notice with an OK
// button, or a question with accept and cancel. It zooms in on real time and
// takes no answer until it is fully open.
class AlertPanel : public Singleton<AlertPanel> {
 public:
  static constexpr std::string_view TypeName = "AlertPanel";
  static constexpr std::string_view STRING_NOTICE = "Notice";
  static constexpr float ZoomDuration = 0.35f;
  static constexpr float ZoomFrom = 0.3f;

  using Action = std::function<void()>;

  static void Fields(engine::FieldList<AlertPanel>& f);

  void Awake() override;

  // A notice: OK (or the corner button) closes it and runs `onClose`. An
  // empty title reads "Notice".
  void ShowNotice(std::string content, Action onClose, std::string_view title = {});
  // A question: accept runs `onOk`, cancel (or the corner button) runs `onClose`.
  void ShowNotice(std::string content, Action onOk, Action onClose, std::string_view title = {});

  engine::Label* txtNoticeTitle = nullptr;
  engine::Label* txtNoticeContent = nullptr;
  engine::Entity* goNotice = nullptr;
  engine::Button* btnOk = nullptr;
  engine::Button* btnAccept = nullptr;
  engine::Button* btnCancel = nullptr;
  engine::Button* btnClose = nullptr;

  // Kept until replaced: a notice leaves the accept action of an earlier
  // question in place (its accept button is hidden).
  Action actionOk;
  Action actionClose;
  bool canSelect = true;

 private:
  void WireButtons();
  void SetTexts(std::string content, std::string_view title);
  void ShowButtons(bool question);
  void ZoomIn();
  void Answer(const Action& action);
  void OnClose();
  void OnAccept();
  void OnCancel();
};

}  // namespace swarmbreak
