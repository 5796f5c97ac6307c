#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/EffectDescription.h"
#include "engine/audio/MusicDescription.h"

namespace engine {

class FieldReader;

// Reads the JSON form of sound descriptions (see content/sounds/README.md).
// A bad value throws DescriptionError naming the field.
class ClipDescriptionReader {
 public:
  static EffectDescription Effect(const nlohmann::json& file);
  static MusicDescription Music(const nlohmann::json& file);

 private:
  struct Instrument {
    std::vector<ToneLayer> layers;
    bool hasOwnPitch = true;  // can play 'x' hits without a note
  };

  static ToneLayer Layer(const FieldReader& in, bool inInstrument);
  static void ReadEnvelope(const FieldReader& in, Envelope& envelope);
  static Instrument ReadInstrument(const std::string& name, const nlohmann::json& layers);
  static void ReadVoice(const FieldReader& in, const std::map<std::string, Instrument>& instruments,
                        MusicDescription& music);
};

}  // namespace engine
