/*
 * Turns sound and music types into clip names and passes these to the sound system. The
 * constructor fills the four lists with defaults, Fields exposes them to authored data, and Awake
 * pairs them into the two maps used for playing, so a list changed after Awake has no effect.
 * Awake also copies the service pointers once, so a later UseServices does not reach a controller
 * already awake.
 */
#include "shell/SoundController.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/FieldCodec.h"

namespace swarmbreak {
namespace {
struct SoundServices {
  engine::SoundSystem* sound = nullptr;
  engine::KeyValueStore* store = nullptr;
};

// Both pointers stay null until UseServices runs; they are borrowed and not deleted here.
SoundServices& ConfiguredSoundServices() {
  static SoundServices services;
  return services;
}

// Every member of an enumeration, paired with the clip of its own name.
template <class Type>
void NameClipsAfterMembers(std::vector<Type>& types, std::vector<std::string>& clips) {
  for (const auto& member : EnumMembers<Type>::list) {
    types.push_back(member.value);
    clips.emplace_back(member.name);
  }
}
}  // namespace

void SoundController::UseServices(engine::SoundSystem* sound, engine::KeyValueStore* store) {
  ConfiguredSoundServices() = {sound, store};
}

void SoundController::Fields(engine::FieldList<SoundController>& f) {
  f.Field("soundTypes", &SoundController::soundTypes)
      .Field("soundClips", &SoundController::soundClips)
      .Field("musicTypes", &SoundController::musicTypes)
      .Field("musicClips", &SoundController::musicClips);
}

SoundController::SoundController() {
  NameClipsAfterMembers(soundTypes, soundClips);
  NameClipsAfterMembers(musicTypes, musicClips);
}

void SoundController::Awake() {
  entity().SetSurvivesSceneLoad(true);
  sound_ = ConfiguredSoundServices().sound;
  store_ = ConfiguredSoundServices().store;
  if (!sound_) engine::Log::Warning("SoundController: no sound system given; playing nothing");

  const float soundVolume = store_ ? store_->GetFloatKeepingAside(SOUND_VOLUME, 1.0f) : 1.0f;
  const float musicVolume = store_ ? store_->GetFloatKeepingAside(MUSIC_VOLUME, 1.0f) : 1.0f;
  // Uses the same setters as the sliders, so the loaded volume reaches the sound system and is
  // written back, including the default of 1. The pointers must be set before this.
  SoundVolumeChanged(soundVolume);
  MusicVolumeChanged(musicVolume);

  Pair(soundTypes, soundClips, dictSound);
  Pair(musicTypes, musicClips, dictMusic);
}

// A type list longer than its clip list leaves its extra types unmapped.
template <class Type>
void SoundController::Pair(const std::vector<Type>& types, const std::vector<std::string>& clips,
                           std::map<Type, std::string>& dict) {
  dict.clear();
  // A type listed twice keeps its last clip, because the later assignment overwrites the earlier
  // one.
  for (size_t i = 0; i < types.size() && i < clips.size(); ++i) dict[types[i]] = clips[i];
}

int SoundController::PlaySound(SOUND_TYPE type) {
  auto it = dictSound.find(type);
  if (it == dictSound.end()) {
    ReportMissing("SOUND_TYPE", ToString(type));
    return -1;
  }
  // The mapped string selects the string_view overload, which plays a clip by name without
  // consulting the map.
  return PlaySound(it->second);
}

int SoundController::PlaySound(std::string_view clip) { return sound_ ? sound_->PlayEffect(clip) : -1; }

void SoundController::PlayMusic(MUSIC_BG type) {
  auto it = dictMusic.find(type);
  if (it == dictMusic.end()) return ReportMissing("MUSIC_BG", ToString(type));
  if (sound_) sound_->PlayMusic(it->second);
}

void SoundController::SoundVolumeChanged(float value) {
  if (sound_) sound_->SetEffectsVolume(value);
  // Stores the volume the sound system reports rather than the one requested, so the store matches
  // what is in force; without a sound system the value is stored as passed.
  if (store_) store_->SetFloat(SOUND_VOLUME, sound_ ? sound_->EffectsVolume() : value);
}

void SoundController::MusicVolumeChanged(float value) {
  if (sound_) sound_->SetMusicVolume(value);
  if (store_) store_->SetFloat(MUSIC_VOLUME, sound_ ? sound_->MusicVolume() : value);
}

// A type without a clip is a fault of the authored pairs; said once per type.
void SoundController::ReportMissing(std::string_view kind, std::string_view member) {
  const std::string name = std::string(kind) + "." + std::string(member);
  // insert succeeds only for a new name, so a missing clip requested every frame logs one line.
  // The kind prefix keeps equal member names of the two enumerations apart.
  if (reportedMissing_.insert(name).second) engine::Log::Error("SoundController: no clip for " + name);
}

}  // namespace swarmbreak
