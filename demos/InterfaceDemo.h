#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/RewardedVideoListener.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class Entity;
class KeyValueStore;
class Label;
class Localization;
class RewardedVideoService;
class ScrollList;
class Slider;
class World;
}  // namespace engine

namespace swarmbreak {

// The scene that shows the interface kit at work on a phone screen: a click
// with its sound, a rewarded video with its outcome, a long recycling list of
// items, a snapping strip of the chapters and the music volume. The screen
// is one template; this component on its root wires its widgets.
constexpr const char* kInterfaceDemoScene = "InterfaceDemo";

class InterfaceDemo : public engine::Component, public engine::RewardedVideoListener {
 public:
  static constexpr const char* kScreenTemplate = "UI/Demo/Screen";

  // Makes the component known to templates as "InterfaceDemo".
  static void Register();
  static void Fields(engine::FieldList<InterfaceDemo>& f);

  // The services the screen works with; the scene gives them before Start.
  void Use(engine::RewardedVideoService& videos, const engine::Localization& texts,
           const engine::KeyValueStore& store);

  void Start() override;
  void OnDestroy() override;

  void OnVideoFailedToShow(const std::string& unitId, const std::string& error) override;
  void OnVideoClosed(const std::string& unitId, bool earned) override;

  engine::Button* btnClick = nullptr;
  engine::Label* tmpClicks = nullptr;
  engine::Button* btnVideo = nullptr;
  engine::Label* tmpVideoResult = nullptr;
  engine::ScrollList* itemList = nullptr;
  engine::ScrollList* chapterStrip = nullptr;
  engine::Label* tmpChapter = nullptr;
  engine::Slider* musicSlider = nullptr;
  engine::Label* tmpMusic = nullptr;

  std::string videoUnit = "InterfaceDemo";
  int itemCount = 60;
  // Authored pairs: entry i of each list belong together.
  std::vector<std::string> itemIcons;
  std::vector<std::string> itemNames;
  std::vector<std::string> rarityFrames;
  std::vector<std::string> rarityNames;
  std::vector<std::string> chapterIcons;
  std::vector<std::string> chapterTitleTerms;

 private:
  void ShowVideo();
  void ReportVideo(const char* text, engine::Color colour);
  void BindItem(engine::Entity& row, int index) const;
  void BindChapter(engine::Entity& card, int index) const;
  void ShowChapter(int index);
  void ShowMusicVolume(float volume);

  engine::RewardedVideoService* videos_ = nullptr;
  const engine::Localization* texts_ = nullptr;
  const engine::KeyValueStore* store_ = nullptr;
  int clicks_ = 0;
};

// Registers the scene "InterfaceDemo"; the services must outlive the world.
void RegisterInterfaceDemo(engine::World& world, engine::RewardedVideoService& videos,
                           const engine::Localization& texts, const engine::KeyValueStore& store);

}  // namespace swarmbreak
