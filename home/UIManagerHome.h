#pragma once
#include <string_view>

#include "common/Singleton.h"
#include "engine/templates/FieldList.h"
#include "shell/IManagerUI.h"

namespace swarmbreak {

// The home scene's popup switch: every home screen is a popup below it,
// opened by its PopupType and left with Back, one step of history deep.
// The scene starts on the campaign screen with the home page behind it.
// A type whose screen is not in this build yet tells the player it is
// coming soon and leaves the current screen up.
class UIManagerHome : public Singleton<UIManagerHome, IManagerUI> {
 public:
  static constexpr std::string_view TypeName = "UIManagerHome";
  static constexpr std::string_view STR_COMING_SOON = "Home/ComingSoon";

  static void Fields(engine::FieldList<UIManagerHome>& f);

  void Awake() override;
  void Start() override;
  void Open(PopupType type, bool isOverride) override;

  // The "Comming Soon" message box of a screen not built yet.
  static void ShowComingSoon();

  PopupType defaulPopup = PopupType::HOME;
  PopupType campaignPopup = PopupType::CAMPAIGN;

 protected:
  bool ReopensCurrentPopup() const override { return false; }
};

}  // namespace swarmbreak
