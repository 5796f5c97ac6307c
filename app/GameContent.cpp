/*
 * Connects the engine's shared libraries to one content folder and loads what lies in it. Prepare
 * comes first: it loads the layer tables, registers the components and sets the folders the
 * libraries read from. AttachAtlas then builds the sprites for a renderer, and LoadTuning fills in
 * the tuning values. Check is a separate path that calls Prepare itself, runs the loaders and
 * checkers without a renderer, and gathers their faults in one list.
 */
#include "app/GameContent.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "demos/InterfaceDemo.h"
#include "demos/ShowcaseComponents.h"
#include "battle/BattleComponents.h"
#include "common/GameConfigData.h"
#include "common/GameConfigReader.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/RigLibrary.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/LayerFileError.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/AtlasScaler.h"
#include "engine/render/ParticleLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiRenderer.h"
#include "home/HomeComponents.h"
#include "progression/StaticData.h"
#include "progression/StaticDataCheck.h"
#include "shell/ShellComponents.h"
#include "store/StoreComponents.h"
#include "weapons/WeaponComponents.h"

namespace swarmbreak {
namespace {

void RegisterComponents() {
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::RegisterAnimComponents();
  engine::RegisterUiComponents();
  RegisterShellComponents();
  RegisterStoreComponents();
  RegisterBattleComponents();
  RegisterWeaponComponents();
  RegisterShowcaseComponents();
  InterfaceDemo::Register();
  RegisterHomeComponents();
}

// Collects every error logged while it lives (the loaders report their
// faults through the log), still passing them on.
class ErrorCollector {
 public:
  ErrorCollector() {
    // The hook holds this object's address, so the collector has to stay in place until its
    // destructor puts the previous hook back.
    previous_ = engine::Log::SetHook([this](engine::LogLevel level, std::string_view line) {
      // The line is only a view, so it is copied into a string of its own before the logger moves
      // on.
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
  }
  ~ErrorCollector() { engine::Log::SetHook(std::move(previous_)); }
  std::vector<std::string>& errors() { return errors_; }

 private:
  engine::Log::Hook previous_;
  std::vector<std::string> errors_;
};

nlohmann::json ReadTexts(const std::filesystem::path& file) {
  std::ifstream in(file);
  // Parsing with exceptions off gives a discarded value for broken JSON, and a missing file gives
  // null. Neither is an object, so the caller's one test covers both.
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

void CheckTerms(const std::filesystem::path& root, const StaticData& data, std::vector<std::string>& faults) {
  for (const char* language : {"en", "vi"}) {
    const std::filesystem::path file = root / "i18n" / (std::string(language) + ".json");
    nlohmann::json texts = ReadTexts(file);
    if (!texts.is_object()) {
      faults.push_back(file.string() + ": cannot be read as texts");
      // An unreadable file counts as one fault; going on would add another for every term.
      continue;
    }
    for (const std::string& term : TermsOfStaticData(data))
      if (!texts.contains(term)) faults.push_back(file.string() + ": no text for the term '" + term + "'");
  }
}

}  // namespace

GameContent::GameContent(std::filesystem::path root) : root_(std::move(root)) {}
// Defined here because the header only declares SpriteAtlas, and unique_ptr needs the full type to
// delete it.
GameContent::~GameContent() = default;

bool GameContent::Prepare() {
  try {
    // The layers come first because a failure here ends the start before anything else is
    // registered or pointed at the folder.
    engine::Layers::Load(root_ / "physics" / "layers.json");
  } catch (const engine::LayerFileError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  engine::SortingLayers::Load(root_ / "render" / "sorting_layers.json");
  RegisterComponents();
  auto& templates = engine::TemplateLibrary::Instance();
  templates.SetRoot(root_ / "Resources");
  // Templates name their layers, and this turns a name into its number. A negative number means
  // the name is unknown, which is reported as false.
  templates.SetLayerLookup([](std::string_view name, int& layer) {
    layer = engine::Layers::NameToLayer(name);
    return layer >= 0;
  });
  engine::RigLibrary::Instance().SetRoot(root_ / "rigs");
  engine::ParticleLibrary::Instance().SetRoot(root_ / "particles");
  return true;
}

void GameContent::AttachAtlas(engine::World& world, SDL_Renderer* renderer) {
  auto& system = world.System<engine::RenderSystem>();
  // Set before outputSize is asked for below, since the size belongs to the renderer's output.
  system.SetRenderer(renderer);
  atlas_ = std::make_unique<engine::SpriteAtlas>();
  atlas_->LoadManifest((root_ / "art" / "sprites.json").string());
  SDL_Point screen = system.outputSize();
  // The smaller scale wins, so 7 by 14 units fit on any screen shape: 600x900 gives min(85.7,
  // 64.3) = 64.3 pixels per unit. The float divisors keep the fraction.
  float pixelsPerUnit = std::min(screen.x / 7.0f, screen.y / 14.0f);
  atlas_->Build(pixelsPerUnit, renderer);
  // The systems receive plain pointers while atlas_ keeps ownership, so this object has to outlive
  // their use of the atlas.
  system.SetAtlas(atlas_.get());
  world.System<engine::AtlasScaler>().Watch(atlas_.get());
  auto& ui = world.System<engine::UiRenderer>();
  ui.SetAtlas(atlas_.get());
  ui.SetRenderer(renderer, {static_cast<float>(screen.x), static_cast<float>(screen.y)});
}

void GameContent::LoadTuning(const std::filesystem::path& file) {
  GameConfigData* config = GameConfigData::Instance();
  // Without a tuning service there is nothing to fill, and the call does nothing.
  if (!config) return;
  GameConfigReader::Load(*config, file.empty() ? root_ / GameConfigData::RecordPath : file);
}

std::vector<std::string> GameContent::Check() {
  // Created before Prepare so that errors logged there are collected too. The checkers' own faults
  // go into the same list, in the order they are found.
  ErrorCollector collector;
  std::vector<std::string>& faults = collector.errors();
  if (!Prepare()) return faults;

  engine::SpriteAtlas manifest;
  manifest.LoadManifest((root_ / "art" / "sprites.json").string());
  // Templates are checked against the sprite names of a manifest that is loaded but never built,
  // so no renderer is needed. The pointer is cleared right after the check, because the manifest
  // is local to this function.
  engine::SetSpriteCatalogue(&manifest);
  for (auto& fault : engine::TemplateLibrary::Instance().CheckAll()) faults.push_back(std::move(fault));
  engine::SetSpriteCatalogue(nullptr);
  for (auto& fault : engine::RigLibrary::Instance().CheckAll()) faults.push_back(std::move(fault));
  for (auto& fault : engine::ParticleLibrary::Instance().CheckAll()) faults.push_back(std::move(fault));
  // Nothing is returned into the list here; a fault reaches it only if the loader logs it as an
  // error.
  engine::ClipLibrary::Load(root_ / "sounds", 44100);

  // The tuning record is read into a component, which needs an entity and a world to live in, so a
  // temporary world is made for it.
  engine::World scratch;
  GameConfigData* config = scratch.CreateEntity("GameConfigData")->AddComponent<GameConfigData>();
  GameConfigReader::Load(*config, root_ / GameConfigData::RecordPath);

  StaticData data(root_);
  for (auto& fault : CheckStaticDataReferences(data)) faults.push_back(std::move(fault));
  CheckTerms(root_, data, faults);
  // faults is a reference into the collector, so without the move the whole list would be copied.
  return std::move(faults);
}

}  // namespace swarmbreak
