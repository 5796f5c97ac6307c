#pragma once
#include "engine/core/Entity.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputOrder.h"

namespace engine {

class Button;
class DesktopRewardedVideo;
class Image;
class Label;
class RewardedVideoService;
class World;

// Plays the rewarded videos of the program. Every frame it advances the video
// service on real time (so a video plays on while the game is paused) and
// hands the service's notices to the game. A desktop video is drawn as a
// full-screen card over everything: a dimmed backdrop that keeps presses from
// the game, a count-down to the reward and a close button. Closing before
// the end earns nothing; at the end the card says the reward is earned and
// closes by itself a moment later.
class RewardedVideoOverlay : public WorldSystem {
 public:
  // Drawn over every other canvas.
  static constexpr int kSortingOrder = 30000;
  // How long the card says the reward is earned before it closes, in real
  // seconds. The game has its reward by then (a revived hero, fresh offers),
  // so the card no longer holds presses back and goes soon.
  static constexpr float kEarnedHoldSeconds = 0.6f;

  explicit RewardedVideoOverlay(World& world);

  // After presses are routed, so a tap on the close button is told to the
  // game in the same frame.
  int order() const override { return InputOrder::PointerClaims + 1; }
  void BeforeUpdate() override;

  // The service whose notices reach the game through this overlay's pump.
  // A desktop service is also drawn while one of its videos shows.
  void Play(RewardedVideoService& service);
  void Play(DesktopRewardedVideo& video);

  bool isShown() const;
  // The card's widgets, while they exist (after the first video showed).
  Button* closeButton() const;
  Label* countdownLabel() const;

 private:
  void Build();
  void Refresh();
  Entity* Root() const;

  World& world_;
  RewardedVideoService* service_ = nullptr;
  DesktopRewardedVideo* video_ = nullptr;
  // The card's widgets are only followed while its root entity lives.
  EntityRef root_;
  Button* close_ = nullptr;
  Label* countdown_ = nullptr;
  Image* backdrop_ = nullptr;
  Label* seconds_ = nullptr;
  Image* progress_ = nullptr;
  float earnedFor_ = 0;
  bool counting_ = false;
  float fullSeconds_ = 0;
};

}  // namespace engine
