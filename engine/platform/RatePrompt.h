#pragma once
#include <functional>

namespace engine {

enum class RateAnswer { Rate, Later, Never };

// The "rate the game" prompt.
class RatePrompt {
 public:
  virtual ~RatePrompt() = default;

  // 0: never shown; 1: shown once; anything else: no more prompts.
  virtual int FirstShowState() const = 0;
  virtual bool CanShow() const = 0;
  // Shows the prompt when CanShow(); onClosed gets the player's answer later.
  virtual bool Show(std::function<void(RateAnswer)> onClosed = {}) = 0;
  // Delivers the answer; called once a frame.
  virtual void Update() = 0;
};

}  // namespace engine
