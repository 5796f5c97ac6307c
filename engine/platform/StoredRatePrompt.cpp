/*
 * Counts showings in the store and queues the answer. Show() raises the state and asks; the answer
 * waits in answers_ until Update() runs Close(), and showing_ blocks a second prompt meanwhile.
 */
#include "engine/platform/StoredRatePrompt.h"

namespace engine {
namespace {
constexpr int kAnsweredForGood = 3;
}  // namespace

std::optional<RateAnswer> StoredRatePrompt::AnswerNamed(std::string_view name) {
  if (name == "rate") return RateAnswer::Rate;
  if (name == "later") return RateAnswer::Later;
  if (name == "never") return RateAnswer::Never;
  return std::nullopt;
}

int StoredRatePrompt::FirstShowState() const { return static_cast<int>(store_.GetInt(kStateKey, 0)); }

bool StoredRatePrompt::CanShow() const {
  int state = FirstShowState();
  return !showing_ && (state == 0 || state == 1);
}

bool StoredRatePrompt::Show(std::function<void(RateAnswer)> onClosed) {
  if (!CanShow()) return false;
  showing_ = true;
  // Counted before the answer comes: 0 becomes 1, then 1 becomes 2, which CanShow() refuses, so
  // two "later" answers also end the prompts.
  store_.SetInt(kStateKey, FirstShowState() + 1);
  auto answer = [this, onClosed = std::move(onClosed)](RateAnswer given) {
    answers_.Post([this, given, onClosed] { Close(given, onClosed); });
  };
  if (ask_)
    ask_(std::move(answer));
  else
    answer(scriptedAnswer_);
  return true;
}

void StoredRatePrompt::Close(RateAnswer answer, const std::function<void(RateAnswer)>& onClosed) {
  // Cleared before onClosed runs, so CanShow() already reflects the answer there.
  showing_ = false;
  if (answer != RateAnswer::Later) store_.SetInt(kStateKey, kAnsweredForGood);
  if (onClosed) onClosed(answer);
}

}  // namespace engine
