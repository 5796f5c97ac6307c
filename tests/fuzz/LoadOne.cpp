/*
 * Turns one byte buffer into one run of one loader. The entry point splits the input at its first
 * newline, passes the raw text to the tuning and replay loaders, and parses it once as JSON for
 * the others. What a loader produces is discarded, and the worlds, stores and records it works on
 * are local to the call. The prepared content and the template library are shared by the whole
 * process, so they carry over from one input to the next.
 */
#include "tests/fuzz/LoadOne.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameContent.h"
#include "common/GameConfigData.h"
#include "common/GameConfigReader.h"
#include "engine/anim/RigData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/RunReplay.h"
#include "engine/platform/ManualWallClock.h"
#include "engine/render/ParticleEffect.h"
#include "engine/storage/MemoryStore.h"
#include "engine/templates/BindContext.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "progression/ChallengeData.h"
#include "progression/ChapterLevelData.h"
#include "progression/CurrencyData.h"
#include "progression/EquipmentData.h"
#include "progression/GameModeData.h"
#include "progression/ItemBagData.h"
#include "progression/PlayerSaveData.h"
#include "progression/PrefsKey.h"
#include "progression/RarityData.h"
#include "progression/SkillData.h"
#include "progression/SlotData.h"

namespace swarmbreak {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The components, layers and template root of the shipped content, once.
// The loaders' reports of the broken input are the expected outcome, so the
// log is dropped.
void PrepareContent() {
  // The initialiser of a function-local static runs on the first call alone, so later inputs don't
  // pay for the content again.
  static const bool prepared = [] {
    engine::Log::SetHook([](engine::LogLevel, std::string_view) {});
    return GameContent(SWARMBREAK_CONTENT_DIR).Prepare();
  }();
  (void)prepared;
}

// The text as a file for the loaders that read one, removed after.
class ScratchFile {
 public:
  // The process id in the name keeps fuzz processes running side by side from overwriting each
  // other's file. The stream is a temporary, closed and flushed at the end of its statement, so
  // the text is on disk before a loader opens the path.
  ScratchFile(std::string_view name, std::string_view text)
      : path_(fs::temp_directory_path() / ("swarmbreak-fuzz-" + std::to_string(::getpid()) + "-" + std::string(name))) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~ScratchFile() { fs::remove(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The template is built as well as parsed, since a document can parse and still break while its
// entities are made. They are built inactive and destroyed in the same statement.
void LoadTemplate(const Json& json) {
  auto& library = engine::TemplateLibrary::Instance();
  engine::BindContext ctx("fuzz.json", &library);
  auto parsed = engine::Template::Parse("Fuzz/Template", json, ctx, library);
  engine::World scratch;
  scratch.DestroyImmediate(parsed->BuildInactive(scratch, nullptr, ctx));
}

template <class Record>
void Bind(const Json& json) {
  Record record;
  engine::BindContext ctx("fuzz.json", nullptr);
  engine::BindRecord(record, json, ctx);
}

// Each record kind of the static data, by the kind its file names.
void LoadRecord(const Json& json) {
  // The type test comes before the conversion to a string, which throws on another JSON type:
  // {"kind": 5} would otherwise end in an escaped exception. The key is looked for first because
  // the const operator[] must not be used with a missing one.
  const std::string kind = json.is_object() && json.contains("kind") && json["kind"].is_string() ? json["kind"] : "";
  if (kind == "ChapterLevelData") return Bind<ChapterLevelData>(json);
  if (kind == "SkillData") return Bind<SkillData>(json);
  if (kind == "EquipmentData") return Bind<EquipmentData>(json);
  if (kind == "ItemBagData") return Bind<ItemBagData>(json);
  if (kind == "CurrencyData") return Bind<CurrencyData>(json);
  if (kind == "RarityData") return Bind<RarityData>(json);
  if (kind == "SlotData") return Bind<SlotData>(json);
  if (kind == "GameModeData") return Bind<GameModeData>(json);
  if (kind == "ChallengeData") return Bind<ChallengeData>(json);
}

void LoadTuning(std::string_view text) {
  engine::World scratch;
  GameConfigData* config = scratch.CreateEntity("GameConfigData")->AddComponent<GameConfigData>();
  // The temporary file lives until the end of this full statement, so it is there for all of Load
  // and removed right after.
  GameConfigReader::Load(*config, ScratchFile("tuning.json", text).path());
}

void LoadReplay(std::string_view text) {
  // Named, unlike the file in LoadTuning, because the replay is read over many calls. Declared
  // before the replay, it is also destroyed after it.
  const ScratchFile file("run.rec", text);
  engine::RunReplay replay;
  if (!replay.Open(file.path())) return;
  std::vector<engine::InputEvent> events;
  double seconds = 0;
  int64_t clock = 0;
  // The frame limit bounds the time one input can take. The inner loop drains a frame's clock
  // reads before the next frame is asked for.
  for (int frame = 0; frame < 100000 && replay.NextFrame(seconds, events); ++frame)
    while (replay.NextClockRead(clock)) {
    }
}

// A saved profile whose every entry holds what the input says: numbers go to
// the number entries, the texts to the list and table entries.
void LoadProfile(const Json& json) {
  if (!json.is_object()) return;
  engine::MemoryStore store;
  for (const auto& [key, value] : json.items()) {
    // Integers are tested first because is_number() holds for them too. So 3 goes to SetInt, 3.5
    // to SetFloat, and a list such as [1,2] is stored as its JSON text.
    if (value.is_number_integer()) store.SetInt(key, value.get<int64_t>());
    else if (value.is_number()) store.SetFloat(key, value.get<float>());
    else store.SetText(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  engine::World scratch;
  GameConfigData* config = scratch.CreateEntity("GameConfigData")->AddComponent<GameConfigData>();
  engine::ManualWallClock clock;
  PlayerSaveData profile(store, clock, *config, nullptr, nullptr);
  // Loading and then saving sends whatever was accepted from the input through the writing side
  // too.
  profile.LoadSavedData();
  profile.SavePlayerData();
}

}  // namespace
}  // namespace swarmbreak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swarmbreak;
  PrepareContent();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  // Without a newline there is no loader name to go by. Returning 0 tells the engine that the
  // input was handled.
  if (newline == std::string_view::npos) return 0;
  const std::string_view loader = input.substr(0, newline), text = input.substr(newline + 1);
  if (loader == "tuning") {
    LoadTuning(text);
    return 0;
  }
  if (loader == "replay") {
    LoadReplay(text);
    return 0;
  }
  // The last argument turns parse exceptions off: broken JSON comes back as a discarded value and
  // ends the run quietly, where a throw would count as a fault.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return 0;
  engine::BindContext ctx("fuzz.json", nullptr);
  // The names exclude each other, so at most one of these lines runs, and an unknown name does
  // nothing. Templates get a context of their own with the library in it; the one here has none.
  if (loader == "template") LoadTemplate(json);
  if (loader == "rig") engine::RigData::Parse("fuzz", json, ctx);
  if (loader == "particle") engine::ParticleEffect::Parse("fuzz", json, ctx);
  if (loader == "record") LoadRecord(json);
  if (loader == "profile") LoadProfile(json);
  return 0;
}
