/*
 * Runs a screen that exercises buttons, lists, a slider, sound and rewarded videos. The scene
 * registered at the end instantiates the template and hands over the services through Use; Start
 * then wires the widgets to them. From there on, taps, list callbacks and video events drive the
 * small Show, Bind and Report methods, which write the labels. Widgets and services may be absent,
 * and the part that needs them is then left out.
 */
#include "demos/InterfaceDemo.h"

#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/RewardedVideoService.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldCodec.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "shell/SoundController.h"

namespace swarmbreak {
namespace {

constexpr engine::Color kEarned{0.37f, 0.81f, 0.39f, 1};
constexpr engine::Color kNothing{1.0f, 0.55f, 0.35f, 1};
constexpr engine::Color kWaiting{0.85f, 0.88f, 0.95f, 1};
constexpr engine::Color kRowEven{0.17f, 0.22f, 0.34f, 1};
constexpr engine::Color kRowOdd{0.15f, 0.19f, 0.3f, 1};

// Gives null both when the path leads nowhere and when the entity found there has no T, so callers
// need a single test.
template <class T>
T* Part(engine::Entity& entity, const char* path) {
  engine::Transform* found = entity.transform().Find(path);
  return found ? found->entity().GetComponent<T>() : nullptr;
}

// An index past the end leaves the image as it was, which also covers an empty sprite list.
void SetSprite(engine::Entity& entity, const char* path, const std::vector<std::string>& sprites, size_t index) {
  if (auto* image = Part<engine::Image>(entity, path); image && index < sprites.size()) image->sprite = sprites[index];
}

void SetText(engine::Entity& entity, const char* path, std::string text) {
  if (auto* label = Part<engine::Label>(entity, path)) label->SetText(std::move(text));
}

}  // namespace

void InterfaceDemo::Register() { engine::ComponentRegistry::Instance().Add<InterfaceDemo>("InterfaceDemo"); }

// Pairs each field name with its member. A widget reference may stay null, which is why Start
// tests each one before using it.
void InterfaceDemo::Fields(engine::FieldList<InterfaceDemo>& f) {
  f.Field("btnClick", &InterfaceDemo::btnClick).Field("tmpClicks", &InterfaceDemo::tmpClicks);
  f.Field("btnVideo", &InterfaceDemo::btnVideo).Field("tmpVideoResult", &InterfaceDemo::tmpVideoResult);
  f.Field("itemList", &InterfaceDemo::itemList).Field("chapterStrip", &InterfaceDemo::chapterStrip);
  f.Field("tmpChapter", &InterfaceDemo::tmpChapter);
  f.Field("musicSlider", &InterfaceDemo::musicSlider).Field("tmpMusic", &InterfaceDemo::tmpMusic);
  f.Field("videoUnit", &InterfaceDemo::videoUnit).Field("itemCount", &InterfaceDemo::itemCount);
  f.Field("itemIcons", &InterfaceDemo::itemIcons).Field("itemNames", &InterfaceDemo::itemNames);
  f.Field("rarityFrames", &InterfaceDemo::rarityFrames).Field("rarityNames", &InterfaceDemo::rarityNames);
  f.Field("chapterIcons", &InterfaceDemo::chapterIcons).Field("chapterTitleTerms", &InterfaceDemo::chapterTitleTerms);
}

// Keeps addresses only, so the three objects must outlive this component. Call it before Start,
// which reads the videos and the store once.
void InterfaceDemo::Use(engine::RewardedVideoService& videos, const engine::Localization& texts,
                        const engine::KeyValueStore& store) {
  videos_ = &videos;
  texts_ = &texts;
  store_ = &store;
}

void InterfaceDemo::Start() {
  SoundController* sound = SoundController::Instance();
  if (sound) sound->PlayMusic(MUSIC_BG::MUSIC_BG_1);

  // The increment sits inside the label's branch, so clicks are counted only while there is a
  // label to show them.
  if (btnClick) btnClick->AddListener([this, sound] {
    if (sound) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
    if (tmpClicks) tmpClicks->SetText("Clicks: " + std::to_string(++clicks_));
  });
  if (btnVideo) btnVideo->AddListener([this, sound] {
    if (sound) sound->PlaySound(SOUND_TYPE::UI_BUTTON_CLICK);
    ShowVideo();
  });
  if (videos_) {
    // Listen first, then load, so that no event from this load can be missed.
    videos_->AddListener(this);
    videos_->Load(videoUnit);
  }

  if (itemList) {
    // The callback is set before SetCount, so it is in place when cells need filling.
    itemList->onBindCell = [this](engine::Entity& row, int index) { BindItem(row, index); };
    itemList->SetCount(itemCount);
  }
  if (chapterStrip) {
    chapterStrip->onBindCell = [this](engine::Entity& card, int index) { BindChapter(card, index); };
    chapterStrip->onSnapped = [this](int index) { ShowChapter(index); };
    chapterStrip->SetCount(static_cast<int>(chapterIcons.size()));
    // Comes after the callbacks and the count, because the jump needs a card to land on.
    chapterStrip->JumpTo(0);
  }
  if (musicSlider) {
    const float volume = store_ ? store_->GetFloat(SoundController::MUSIC_VOLUME, 1.0f) : 1.0f;
    // The stored volume is only displayed, not reported as a change, so the label has to be
    // written by hand on the next line.
    musicSlider->SetValueWithoutNotify(volume);
    ShowMusicVolume(volume);
    musicSlider->AddListener([this, sound](float value) {
      if (sound) sound->MusicVolumeChanged(value);
      ShowMusicVolume(value);
    });
  }
}

// The service holds a plain pointer to this component; leaving it registered would let a later
// event call a destroyed object.
void InterfaceDemo::OnDestroy() {
  if (videos_) videos_->RemoveListener(this);
}

// A video that is not ready yet is asked for again, so the next tap may find one.
void InterfaceDemo::ShowVideo() {
  if (!videos_) return;
  if (!videos_->IsLoaded(videoUnit)) {
    ReportVideo("No video available", kNothing);
    videos_->Load(videoUnit);
    return;
  }
  ReportVideo("Watching a video...", kWaiting);
  // The outcome arrives later, through OnVideoClosed or OnVideoFailedToShow.
  videos_->Show(videoUnit);
}

void InterfaceDemo::OnVideoFailedToShow(const std::string& unitId, const std::string&) {
  // Events for other units are ignored, so they neither change the label nor start a load.
  if (unitId != videoUnit) return;
  ReportVideo("No video available", kNothing);
  videos_->Load(videoUnit);
}

void InterfaceDemo::OnVideoClosed(const std::string& unitId, bool earned) {
  if (unitId != videoUnit) return;
  if (earned)
    ReportVideo("Reward earned", kEarned);
  else
    ReportVideo("Closed early: no reward", kNothing);
  // The next video is requested whether or not the reward was earned, to have one ready for the
  // next tap.
  videos_->Load(videoUnit);
}

void InterfaceDemo::ReportVideo(const char* text, engine::Color colour) {
  if (!tmpVideoResult) return;
  tmpVideoResult->SetText(text);
  tmpVideoResult->color = colour;
}

// Rows run through the items and, at another pace, through the rarities, so
// neighbouring rows never look alike.
void InterfaceDemo::BindItem(engine::Entity& row, int index) const {
  if (auto* face = row.GetComponent<engine::Image>()) face->color = index % 2 ? kRowOdd : kRowEven;
  // The empty tests avoid a modulo by zero. With 5 icons and 4 frames, row 7 gets icon 7 % 5 = 2
  // and frame (7 / 3) % 4 = 2; the frame changes on each third row, the icon on each row.
  const size_t item = itemIcons.empty() ? 0 : index % itemIcons.size();
  const size_t rarity = rarityFrames.empty() ? 0 : (index / 3) % rarityFrames.size();
  SetSprite(row, "Frame", rarityFrames, rarity);
  SetSprite(row, "Frame/Icon", itemIcons, item);
  // A missing name writes an empty text, so the row does not keep what it showed before.
  SetText(row, "Name", item < itemNames.size() ? itemNames[item] : std::string());
  const std::string tier = rarity < rarityNames.size() ? rarityNames[rarity] : std::string();
  // Levels run from 1 to 40: row 0 shows 1, row 1 shows 8 and row 6 shows 1 + 42 % 40 = 3. As 7
  // and 40 share no factor, 40 consecutive rows show 40 different levels.
  SetText(row, "Detail", tier + "   Lv. " + std::to_string(1 + (index * 7) % 40));
  SetText(row, "Number", "#" + std::to_string(index + 1));
}

void InterfaceDemo::BindChapter(engine::Entity& card, int index) const {
  SetSprite(card, "Picture", chapterIcons, static_cast<size_t>(index));
  SetText(card, "Banner/Title", "Chapter " + std::to_string(index + 1));
}

void InterfaceDemo::ShowChapter(int index) {
  if (!tmpChapter) return;
  std::string title;
  // An index without a term, or no texts at all, leaves the title empty; the chapter number is
  // still shown.
  if (texts_ && index >= 0 && index < static_cast<int>(chapterTitleTerms.size()))
    title = texts_->Get(chapterTitleTerms[index]);
  tmpChapter->SetText("Chapter " + std::to_string(index + 1) + ": <color=#ffb83d>" + title + "</color>");
}

void InterfaceDemo::ShowMusicVolume(float volume) {
  // Rounds to the nearest percent: 0.456 shows as 46%, where a cast alone would cut it to 45%.
  if (tmpMusic) tmpMusic->SetText("Music " + std::to_string(static_cast<int>(std::lround(volume * 100))) + "%");
}

void RegisterInterfaceDemo(engine::World& world, engine::RewardedVideoService& videos,
                           const engine::Localization& texts, const engine::KeyValueStore& store) {
  world.System<engine::TweenManager>();
  // The lambda captures references and runs when the scene is loaded, so the services must still
  // be alive then.
  world.scenes().Register(kInterfaceDemoScene, [&videos, &texts, &store](engine::World& w) {
    const engine::Template* screen = engine::TemplateLibrary::Instance().Load(InterfaceDemo::kScreenTemplate);
    // Without the template the scene stays empty.
    if (!screen) return;
    engine::Entity* root = screen->Instantiate(w);
    // Handed over straight after instantiation, because Start depends on these services.
    if (auto* demo = root ? root->GetComponent<InterfaceDemo>() : nullptr) demo->Use(videos, texts, store);
  });
}

}  // namespace swarmbreak
