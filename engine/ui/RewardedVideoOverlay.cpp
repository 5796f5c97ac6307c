/*
 * Advances the rewarded video service on unscaled time and mirrors a desktop video's state onto a
 * card. BeforeUpdate does the work in a fixed order: note the video's full length, update the
 * service, time the "earned" message, then let Refresh build, show, hide or fill in the card. The
 * card is built when a video first shows and reused for as long as its root entity lives. Nothing
 * happens until Play has supplied a service.
 */
#include "engine/ui/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/DesktopRewardedVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0.02f, 0.03f, 0.07f, 0.86f};
constexpr Color kOutline{0.106f, 0.106f, 0.184f, 1};  // the art kit's outline, #1b1b2f
constexpr Color kCard{0.17f, 0.22f, 0.34f, 1};
constexpr Color kHeader{1.0f, 0.72f, 0.24f, 1};  // legendary gold
constexpr Color kScreen{0.06f, 0.08f, 0.14f, 1};
// Refresh repeats this colour as #ffb83d in the count-down's markup (0.72 * 255 is 184, or b8),
// and kEarned as #5fcf63, so change them together.
constexpr Color kCounting{1.0f, 0.72f, 0.24f, 1};
constexpr Color kEarned{0.37f, 0.81f, 0.39f, 1};
constexpr Color kCloseFace{1.0f, 0.29f, 0.29f, 1};
constexpr Color kHint{0.72f, 0.77f, 0.86f, 1};

// A rectangle pinned by its centre at `anchor` of the parent's rectangle.
RectTransform& Pinned(World& world, const char* name, Entity& parent, Vec2 anchor, Vec2 position, Vec2 size) {
  Entity* entity = world.CreateEntity(name, &parent);
  RectTransform& rect = RectTransform::Of(*entity);
  // Equal anchors have no span, so sizeDelta is the full size; the default pivot of 0.5 makes
  // `position` that of the centre.
  rect.SetAnchors(anchor, anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

RectTransform& Stretched(World& world, const char* name, Entity& parent, UiPadding inset = {}) {
  Entity* entity = world.CreateEntity(name, &parent);
  RectTransform& rect = RectTransform::Of(*entity);
  rect.Stretch(inset);
  return rect;
}

// Leaves raycastTarget at its default; callers whose image is mere decoration turn it off
// themselves.
Image& Paint(RectTransform& rect, Color color, const char* sprite = "") {
  Image* image = rect.entity().AddComponent<Image>();
  image->color = color;
  image->sprite = sprite;
  return *image;
}

Label& Write(RectTransform& rect, std::string text, float size, Color color, bool bold = false) {
  Label* label = rect.entity().AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->bold = bold;
  return *label;
}

// A dark-outlined card, as the rest of the game's art is drawn; children go
// on the outline's rectangle.
RectTransform& Card(World& world, const char* name, Entity& parent, Vec2 anchor, Vec2 position, Vec2 size,
                    Color face, const char* sprite = "") {
  RectTransform& outline = Pinned(world, name, parent, anchor, position, size);
  Paint(outline, kOutline, sprite);
  RectTransform& inner = Stretched(world, "Face", outline.entity(), {10, 10, 10, 10});
  // The face covers most of the outline but takes no presses, so they reach the outline's entity,
  // which is where the close card carries its Button.
  Paint(inner, face, sprite).raycastTarget = false;
  return outline;
}

}  // namespace

RewardedVideoOverlay::RewardedVideoOverlay(World& world) : world_(world) {}

// With video_ null, BeforeUpdate only advances the service and never gets to Refresh. The pointer
// is not owned, so the service has to live as long as the overlay uses it.
void RewardedVideoOverlay::Play(RewardedVideoService& service) {
  service_ = &service;
  video_ = nullptr;
}

// Both pointers name one object: service_ advances it, video_ is read for the card.
void RewardedVideoOverlay::Play(DesktopRewardedVideo& video) {
  service_ = &video;
  video_ = &video;
}

Entity* RewardedVideoOverlay::Root() const { return world_.Resolve(root_); }

bool RewardedVideoOverlay::isShown() const {
  Entity* root = Root();
  return root && root->activeSelf();
}

// The widgets belong to the root's entities, so the stored pointers are handed out only while the
// root still resolves.
Button* RewardedVideoOverlay::closeButton() const { return Root() ? close_ : nullptr; }
Label* RewardedVideoOverlay::countdownLabel() const { return Root() ? countdown_ : nullptr; }

void RewardedVideoOverlay::BeforeUpdate() {
  if (!service_) return;
  const float realSeconds = world_.clock().unscaledDeltaTime;
  // The length of a video is what it had left before it first played on.
  if (video_ && video_->IsShowing() && !counting_) fullSeconds_ = video_->SecondsLeft();
  // Set after the check above, which needs last frame's value to recognise a video's first frame.
  // Both come before Update, which may already take time off the video.
  if (video_) counting_ = video_->IsShowing();
  service_->Update(realSeconds);
  if (!video_) return;
  if (video_->HasFinished()) {
    earnedFor_ += realSeconds;
    // At 60 frames a second the hold of 0.6 s lasts about 36 frames. The reset below makes the
    // next video start its hold from zero.
    if (earnedFor_ >= kEarnedHoldSeconds) video_->Close();
  } else {
    earnedFor_ = 0;
  }
  Refresh();
}

// Needs video_ to be set, which BeforeUpdate checks before calling.
void RewardedVideoOverlay::Refresh() {
  const bool showing = video_->IsShowing();
  // Also builds the card anew if its root was destroyed since the last video.
  if (showing && !Root()) Build();
  Entity* root = Root();
  if (!root) return;
  if (root->activeSelf() != showing) root->SetActive(showing);
  if (!showing) return;

  const bool earned = video_->HasFinished();
  // Rounded up, so 0.2 s left still reads 1 and the count shows 0 only when no time remains.
  const int secondsLeft = static_cast<int>(std::ceil(video_->SecondsLeft()));
  // With 30 s in full and 12 left the bar stands at 1 - 12 / 30 = 0.6. An unknown or zero length
  // shows a full bar rather than dividing by zero.
  progress_->fillAmount = earned || fullSeconds_ <= 0 ? 1.0f : 1.0f - video_->SecondsLeft() / fullSeconds_;
  progress_->color = earned ? kEarned : kCounting;
  seconds_->SetText(earned ? "\xE2\x9C\x93" : std::to_string(secondsLeft));  // a check mark
  if (earned) {
    countdown_->SetText("<color=#5fcf63>" + Localization::Text("Video/REWARD_EARNED", "Reward earned!") + "</color>");
  } else {
    std::string text = Localization::Text("Video/REWARD_IN", "Reward in {0}");
    const std::string seconds = "<color=#ffb83d>" + std::to_string(secondsLeft) + " s</color>";
    // The translation decides where the seconds go. One without {0} is shown as it is, with no
    // number in it.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, seconds);
    countdown_->SetText(std::move(text));
  }
  // Once the reward is earned there is nothing left to break off, so the close button goes and the
  // backdrop stops catching presses for the rest of the hold.
  close_->entity().SetActive(!earned);
  backdrop_->raycastTarget = !earned;
}

void RewardedVideoOverlay::Build() {
  Entity* root = world_.CreateEntity("RewardedVideoOverlay");
  // Keeps the card, and the widget pointers with it, through a change of scene.
  root->SetSurvivesSceneLoad(true);
  RectTransform::Of(*root);
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution = {1080, 1920};
  // Halfway between width and height, so the card fits a wide window too.
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = kSortingOrder;
  root_ = root->ref();

  // The backdrop takes every press, so nothing under the video can be touched.
  backdrop_ = &Paint(Stretched(world_, "Backdrop", *root), kBackdrop);
  RectTransform& safe = Stretched(world_, "Safe", *root);
  safe.entity().AddComponent<SafeArea>();

  RectTransform& panel = Card(world_, "Panel", safe.entity(), {0.5f, 0.5f}, {0, 0}, {880, 980}, kCard);
  // The centre lies 80 below the panel's top edge and the height is 160, so the header's top is
  // flush with that edge. Its width is the panel's 880 less the outline's 10 on either side.
  RectTransform& header = Pinned(world_, "Header", panel.entity(), {0.5f, 1}, {0, -80}, {860, 160});
  Paint(header, kHeader).raycastTarget = false;
  Write(Stretched(world_, "Title", header.entity()), Localization::Text("Video/TITLE", "Rewarded video"), 68, kOutline,
        true);

  // The "video": a dark screen with the seconds left, and its progress bar.
  RectTransform& screen = Card(world_, "Screen", panel.entity(), {0.5f, 0.5f}, {0, 120}, {760, 400}, kScreen);
  // Starts empty, like the count-down below; Refresh, which called Build, writes both texts in the
  // same pass.
  seconds_ = &Write(Stretched(world_, "Seconds", screen.entity()), "", 200, Color::White(), true);
  RectTransform& bar = Card(world_, "Progress", panel.entity(), {0.5f, 0.5f}, {0, -125}, {760, 44}, kScreen);
  // The same inset of 10 as the card's face, so a full bar covers the face exactly: 740 by 24.
  progress_ = &Paint(Stretched(world_, "Fill", bar.entity(), {10, 10, 10, 10}), kCounting);
  progress_->raycastTarget = false;
  progress_->type = Image::Type::Filled;
  progress_->fillMethod = FillMethod::Horizontal;
  progress_->fillOrigin = FillOrigin::Left;

  RectTransform& countdown = Pinned(world_, "Countdown", panel.entity(), {0.5f, 0.5f}, {0, -215}, {820, 90});
  countdown_ = &Write(countdown, "", 60, Color::White(), true);
  RectTransform& hint = Pinned(world_, "Hint", panel.entity(), {0.5f, 0.5f}, {0, -345}, {820, 110});
  Write(hint, Localization::Text("Video/HINT", "Watch to the end for your reward.\nClosing early earns nothing."), 38,
        kHint);

  // Centred 20 in from the panel's upper-right corner, and 130 across, so it sticks out 65 - 20 =
  // 45 past both edges.
  RectTransform& close = Card(world_, "Close", panel.entity(), {1, 1}, {-20, -20}, {130, 130}, kCloseFace,
                              "white_circle");
  close_ = close.entity().AddComponent<Button>();
  // The listener reads video_ when pressed, so it closes whichever video is current then. It holds
  // `this`, so the overlay must outlive the button.
  close_->AddListener([this] {
    if (video_) video_->Close();
  });
  Write(Stretched(world_, "Cross", close.entity()), "\xE2\x9C\x95", 64, Color::White(), true);  // a multiplication X
}

}  // namespace engine
