/*
 * Checks how often the rating prompt may appear and that its answer outlives the prompt object.
 * FirstShowState starts at 0, a first Later makes it 1 and a second makes it 2, after which no
 * prompt is shown; Rate and Never stop the prompts at once.
 */
#include <gtest/gtest.h>

#include "engine/platform/StoredRatePrompt.h"
#include "engine/storage/MemoryStore.h"

namespace engine {
namespace {

TEST(StoredRatePrompt, LaterAllowsOneMorePromptThenNoMore) {
  MemoryStore store;
  StoredRatePrompt prompt(store, RateAnswer::Later);
  std::vector<RateAnswer> answers;
  EXPECT_EQ(prompt.FirstShowState(), 0);
  ASSERT_TRUE(prompt.Show([&](RateAnswer answer) { answers.push_back(answer); }));
  EXPECT_FALSE(prompt.CanShow()) << "one prompt at a time";
  EXPECT_TRUE(answers.empty()) << "the answer comes from the next update";
  prompt.Update();
  EXPECT_EQ(answers, std::vector<RateAnswer>{RateAnswer::Later});
  EXPECT_EQ(prompt.FirstShowState(), 1);
  ASSERT_TRUE(prompt.Show());
  prompt.Update();
  EXPECT_EQ(prompt.FirstShowState(), 2);
  EXPECT_FALSE(prompt.CanShow());
  EXPECT_FALSE(prompt.Show());
}

TEST(StoredRatePrompt, RateOrNeverIsRememberedForGood) {
  for (RateAnswer final : {RateAnswer::Rate, RateAnswer::Never}) {
    MemoryStore store;
    {
      StoredRatePrompt prompt(store);
      std::function<void(RateAnswer)> dialog;
      // Holds on to the answer callback, so an Update can pass while the dialog is open.
      prompt.SetAskHook([&](std::function<void(RateAnswer)> answer) { dialog = std::move(answer); });
      prompt.Show();
      prompt.Update();
      EXPECT_FALSE(prompt.CanShow()) << "still waiting for the player";
      dialog(final);
      prompt.Update();
      store.Commit();
    }
    StoredRatePrompt nextLaunch(store, RateAnswer::Later);
    EXPECT_FALSE(nextLaunch.CanShow());
    // Rules out 0 and 1, the two states that still allow a prompt, without fixing which final
    // state is stored.
    EXPECT_NE(nextLaunch.FirstShowState(), 0);
    EXPECT_NE(nextLaunch.FirstShowState(), 1);
  }
  EXPECT_EQ(StoredRatePrompt::AnswerNamed("never"), RateAnswer::Never);
}

}  // namespace
}  // namespace engine
