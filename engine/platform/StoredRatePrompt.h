#pragma once
#include <optional>
#include <string_view>

#include "engine/platform/CallbackQueue.h"
#include "engine/platform/RatePrompt.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

// The rate prompt with its state in the key-value store: shown at most twice,
// and never again after "rate" or "never". The player's answer comes from the
// dialog through the ask hook, or from the scripted answer when there is none.
class StoredRatePrompt : public RatePrompt {
 public:
  static constexpr const char* kStateKey = "RatePromptState";
  using AskHook = std::function<void(std::function<void(RateAnswer)> answer)>;

  StoredRatePrompt(KeyValueStore& store, RateAnswer scriptedAnswer = RateAnswer::Later)
      : store_(store), scriptedAnswer_(scriptedAnswer) {}

  // "rate", "later", "never": the names the command line uses.
  static std::optional<RateAnswer> AnswerNamed(std::string_view name);

  void SetScriptedAnswer(RateAnswer answer) { scriptedAnswer_ = answer; }
  void SetAskHook(AskHook hook) { ask_ = std::move(hook); }

  int FirstShowState() const override;
  bool CanShow() const override;
  bool Show(std::function<void(RateAnswer)> onClosed = {}) override;
  void Update() override { answers_.Deliver(); }

 private:
  void Close(RateAnswer answer, const std::function<void(RateAnswer)>& onClosed);

  KeyValueStore& store_;
  RateAnswer scriptedAnswer_;
  AskHook ask_;
  bool showing_ = false;
  CallbackQueue answers_;
};

}  // namespace engine
