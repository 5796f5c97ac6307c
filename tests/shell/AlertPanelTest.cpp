/*
 * Drives the shipped message box through its buttons and checks what is shown and which actions
 * run, in order. The fixture builds the panel from its template and then stops game time, so
 * opening and closing have to work while paused. ShowNotice opens either a one-button notice or an
 * accept/cancel question, and a test must let it open fully before a click counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RegisterUiComponents.h"
#include "shell/AlertPanel.h"
#include "shell/ShellComponents.h"
#include "shell/SoundController.h"
#include "tests/support/TestWorld.h"

namespace swarmbreak {
namespace {

// The shipped message box, shown while the game is paused.
class AlertPanelTest : public engine::testing::TestWorld {
 protected:
  AlertPanelTest() {
    // Both are shared instances that outlive a test, so they are reset here and again in the
    // destructor.
    AlertPanel::Reset();
    SoundController::Reset();
    engine::RegisterUiComponents();
    RegisterShellComponents();
    engine::TemplateLibrary::Instance().SetRoot(SWARMBREAK_CONTENT_DIR "/Resources");
    const engine::Template* made = engine::TemplateLibrary::Instance().Load("UI/AlertPanel");
    EXPECT_NE(made, nullptr);
    if (made) made->Instantiate(world);
    // One frame has to run before Instance() is asked for the panel, and before time is stopped
    // below.
    Frames(1);
    panel = AlertPanel::Instance();
    world.clock().timeScale = 0;
  }
  ~AlertPanelTest() override {
    AlertPanel::Reset();
    SoundController::Reset();
  }

  bool Shown() const { return panel->goNotice->activeSelf(); }
  static bool Shown(const engine::Button* button) { return button->entity().activeSelf(); }
  // 0.4 seconds is enough for the opening zoom. It has to run on unscaled time, since timeScale is
  // 0 here.
  void FullyOpen() { Advance(0.4); }

  AlertPanel* panel = nullptr;
  std::vector<std::string> heard;
};

TEST_F(AlertPanelTest, ANoticeHasOneButtonAndTakesItOnlyOnceFullyOpen) {
  ASSERT_NE(panel->goNotice, nullptr);
  EXPECT_TRUE(panel->entity().survivesSceneLoad());
  panel->ShowNotice("Not enough gems", [this] { heard.push_back("close"); });
  EXPECT_EQ(panel->txtNoticeTitle->text, "Notice");
  EXPECT_EQ(panel->txtNoticeContent->text, "Not enough gems");
  EXPECT_TRUE(Shown(panel->btnOk));
  EXPECT_FALSE(Shown(panel->btnAccept) || Shown(panel->btnCancel));

  // A click during the zoom is swallowed: it neither closes the box nor runs the action, and it is
  // not held back for later.
  panel->btnOk->Click();  // still zooming in
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(heard.empty());
  FullyOpen();
  panel->btnOk->Click();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(heard, std::vector<std::string>{"close"});
}

TEST_F(AlertPanelTest, AQuestionRunsAcceptOrCancelAndItsTitle) {
  panel->ShowNotice("Spend 50 gems?", [this] { heard.push_back("ok"); }, [this] { heard.push_back("close"); },
                    "Buy");
  EXPECT_EQ(panel->txtNoticeTitle->text, "Buy");
  EXPECT_FALSE(Shown(panel->btnOk));
  EXPECT_TRUE(Shown(panel->btnAccept) && Shown(panel->btnCancel));
  FullyOpen();
  panel->btnCancel->Click();
  EXPECT_FALSE(Shown());

  panel->ShowNotice("Spend 50 gems?", [this] { heard.push_back("ok"); }, [this] { heard.push_back("close"); });
  FullyOpen();
  panel->btnAccept->Click();
  // Accepting runs its own action alone; "close" comes from the cancelled question before it.
  EXPECT_EQ(heard, (std::vector<std::string>{"close", "ok"}));
}

TEST_F(AlertPanelTest, ANoticeKeepsTheAcceptActionOfAnEarlierQuestionBehindItsHiddenButton) {
  // An empty Action still selects the question form with two buttons, and closing such a box
  // simply runs nothing.
  panel->ShowNotice("Quit?", [this] { heard.push_back("quit"); }, AlertPanel::Action{});
  FullyOpen();
  panel->btnClose->Click();
  panel->ShowNotice("Saved", nullptr);
  FullyOpen();
  EXPECT_FALSE(Shown(panel->btnAccept));
  panel->btnAccept->Click();
  EXPECT_EQ(heard, std::vector<std::string>{"quit"});
}

TEST_F(AlertPanelTest, AnAnswerThatShowsAnotherMessageLeavesThatOneOpen) {
  panel->ShowNotice("First", [this] { panel->ShowNotice("Second", [this] { heard.push_back("second"); }); });
  FullyOpen();
  // The action opens the second message during this click, so the panel must not hide itself after
  // running the action, or it would close the new message.
  panel->btnOk->Click();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(panel->txtNoticeContent->text, "Second");
  // The second message zooms in afresh, so it needs its own wait before OK is accepted.
  FullyOpen();
  panel->btnOk->Click();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace swarmbreak
