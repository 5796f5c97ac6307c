#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/Singleton.h"
#include "common/SoundEnums.h"
#include "engine/templates/FieldList.h"

namespace engine {
class KeyValueStore;
class SoundSystem;
}  // namespace engine

namespace swarmbreak {

// The game's one sound service, kept across scene loads: plays each
// SOUND_TYPE's clip once on a free effect channel, each MUSIC_BG's track as
// the looping music, and keeps the two volumes in the key-value store.
class SoundController : public Singleton<SoundController> {
 public:
  static constexpr std::string_view TypeName = "SoundController";
  static constexpr std::string_view SOUND_VOLUME = "SOUND_VOLUME";
  static constexpr std::string_view MUSIC_VOLUME = "MUSIC_VOLUME";

  // The mixer and the store the service works on; start-up sets them before
  // the first Instance(). Without them it plays nothing and stores nothing.
  static void UseServices(engine::SoundSystem* sound, engine::KeyValueStore* store);

  static void Fields(engine::FieldList<SoundController>& f);

  void Awake() override;

  // Plays the clip of `type` once; returns its effect channel, or -1 when
  // nothing played (no clip for the type, or the clip's minimum interval).
  int PlaySound(SOUND_TYPE type);
  int PlaySound(std::string_view clip);
  // Replaces the music with the track of `type`, looping; the same track
  // again starts it over.
  void PlayMusic(MUSIC_BG type);

  // Apply and store a volume in [0, 1]; bound to the settings sliders.
  void SoundVolumeChanged(float value);
  void MusicVolumeChanged(float value);

  // Authored pairs: entry i of each list belong together. By default every
  // type plays the clip named after it.
  std::vector<SOUND_TYPE> soundTypes;
  std::vector<std::string> soundClips;
  std::vector<MUSIC_BG> musicTypes;
  std::vector<std::string> musicClips;

  std::map<SOUND_TYPE, std::string> dictSound;
  std::map<MUSIC_BG, std::string> dictMusic;

  SoundController();

 private:
  template <class Type>
  static void Pair(const std::vector<Type>& types, const std::vector<std::string>& clips,
                   std::map<Type, std::string>& dict);
  void ReportMissing(std::string_view kind, std::string_view member);

  engine::SoundSystem* sound_ = nullptr;
  engine::KeyValueStore* store_ = nullptr;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace swarmbreak
