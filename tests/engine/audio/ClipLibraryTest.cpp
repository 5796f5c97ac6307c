/*
 * Writes sound descriptions into a temporary folder, loads it with ClipLibrary::Load and checks
 * which clips come out and what is logged. The good texts at the top serve as valid parts, and a
 * test swaps one for a broken part to provoke a particular error. A LevelLog has to exist before
 * Load runs, because it collects only what is logged during its lifetime.
 */
#include "engine/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/engine/audio/LevelLog.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

const char* kGoodEffect = R"({"kind": "effect", "layers": [{"wave": "sine", "freq": 880, "length": 0.05}]})";

// The smallest tune, with one spot left open for the case under test.
std::string Tune(const std::string& instrument, const std::string& voice) {
  // Two beats of two steps make a bar of four steps, so a bar's text needs four entries. At tempo
  // 120 a beat lasts 0.5 s and the two bars 2 s.
  return R"({"kind": "music", "tempo": 120, "stepsPerBeat": 2, "beatsPerBar": 2, "bars": 2,
             "instruments": {"bass": [)" + instrument + R"(]},
             "voices": [)" + voice + "]}";
}
const std::string kGoodInstrument = R"({"wave": "triangle"})";
// The four entries are a note, a hold, a rest and a note. The order names one bar although the
// tune has two, and that still loads without a complaint.
const std::string kGoodVoice = R"({"instrument": "bass", "bars": {"A": "C3 - . G2"}, "order": "A"})";

class ClipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("swarmbreak-sounds-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "effects");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& relative, const std::string& text) {
    fs::path file = folder_ / relative;
    // The temporary stream closes at the end of this statement, so the text is on file before Load
    // reads it. The parent folder must already exist, since a stream does not create one.
    std::ofstream(file) << text;
    return file;
  }

  fs::path folder_;
};

TEST_F(ClipLibraryTest, ClipsAreNamedAfterTheirFilesAcrossSubfolders) {
  Write("effects/UI_BUTTON_CLICK.json", kGoodEffect);
  Write("MUSIC_BG_1.json", Tune(kGoodInstrument, kGoodVoice));
  // A file that is no description must be passed over silently, as the empty log below demands.
  Write("effects/notes.txt", "not a sound");

  testing::LevelLog log;
  ClipLibrary library = ClipLibrary::Load(folder_, 22050);
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(library.Clips().size(), 2u);
  ASSERT_NE(library.Find("UI_BUTTON_CLICK"), nullptr);
  EXPECT_FALSE(library.Find("UI_BUTTON_CLICK")->isMusic);
  EXPECT_EQ(library.Find("UI_BUTTON_CLICK")->sampleRate, 22050);
  ASSERT_NE(library.Find("MUSIC_BG_1"), nullptr);
  EXPECT_TRUE(library.Find("MUSIC_BG_1")->isMusic);
  EXPECT_NEAR(library.Find("MUSIC_BG_1")->Seconds(), 2.0, 1e-3);  // 2 bars of 2 beats at 120
  EXPECT_EQ(library.Find("notes"), nullptr);
}

TEST_F(ClipLibraryTest, ABadDescriptionIsReportedWithFileAndFieldAndSkipped) {
  struct Case {
    const char* what;
    std::string text;
    const char* field;
  };
  // Each case pairs a faulty text with the path of the field the error must name. Indexes count
  // from zero, and "(file)" stands for a text that does not parse at all.
  const Case cases[] = {
      {"not json", "{\"kind\": ", "(file)"},
      {"no kind", R"({"layers": []})", "kind"},
      {"unknown kind", R"({"kind": "jingle"})", "kind"},
      {"typo in a field", R"({"kind": "effect", "volum": 1, "layers": []})", "volum"},
      {"unknown wave", R"({"kind": "effect", "layers": [{"wave": "sinus", "freq": 1, "length": 1}]})",
       "layers[0].wave"},
      {"tone without pitch", R"({"kind": "effect", "layers": [{"wave": "square", "length": 1}]})", "layers[0].freq"},
      {"negative attack",
       R"({"kind": "effect", "layers": [{"wave": "sine", "freq": 440, "length": 1}, {"wave": "noise", "length": 1,
           "envelope": {"attack": -0.1}}]})",
       "layers[1].envelope.attack"},
      {"sweep end out of range", R"({"kind": "effect", "layers": [{"wave": "sine", "freq": [440, 0], "length": 1}]})",
       "layers[0].freq[1]"},
      {"short bar", Tune(kGoodInstrument, R"({"instrument": "bass", "bars": {"A": "C3 -"}, "order": "A"})"),
       "voices[0].bars.A"},
      {"not a note", Tune(kGoodInstrument, R"({"instrument": "bass", "bars": {"A": "C3 H2 . ."}, "order": "A"})"),
       "voices[0].bars.A"},
      {"hold after a rest", Tune(kGoodInstrument, R"({"instrument": "bass", "bars": {"A": ". - C3 ."}, "order": "A"})"),
       "voices[0].bars.A"},
      {"unknown bar in order", Tune(kGoodInstrument, R"({"instrument": "bass", "bars": {"A": "C3 . . ."}, "order": "A B"})"),
       "voices[0].order"},
      {"unknown instrument", Tune(kGoodInstrument, R"({"instrument": "lead", "bars": {"A": "C3 . . ."}, "order": "A"})"),
       "voices[0].instrument"},
      {"bad instrument layer", Tune(R"({"wave": "saw", "duty": 2})", kGoodVoice), "instruments.bass[0].duty"},
      {"hit on an unpitched instrument",
       Tune(kGoodInstrument, R"({"instrument": "bass", "bars": {"A": "x . . ."}, "order": "A"})"), "voices[0].bars.A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_ / "effects");
    fs::create_directories(folder_ / "effects");
    Write("effects/GOOD.json", kGoodEffect);
    fs::path bad = Write("effects/BAD.json", c.text);

    // A new log for each case, so the single line expected below belongs to this case alone.
    testing::LevelLog log;
    ClipLibrary library = ClipLibrary::Load(folder_, 44100);
    EXPECT_NE(library.Find("GOOD"), nullptr) << "one bad file must not stop the others";
    EXPECT_EQ(library.Find("BAD"), nullptr);
    // Exactly one line means a fault is neither reported twice nor followed by further errors. It
    // also guards the access to Lines()[0].
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogLevel::Error);
    const std::string& line = log.Lines()[0].second;
    EXPECT_NE(line.find(bad.string()), std::string::npos) << line;
    // The closing colon makes the match exact at its end: "layers[0].freq:" is not found in a
    // message about "layers[0].freq[1]:".
    EXPECT_NE(line.find(std::string("field ") + c.field + ":"), std::string::npos) << line;
  }
}

TEST_F(ClipLibraryTest, TwoFilesOfOneNameKeepTheFirstAndReportTheSecond) {
  Write("effects/HIT.json", kGoodEffect);
  fs::create_directories(folder_ / "more");
  // The copy in "more" is expected to lose to the one in "effects", so the loading order must be
  // fixed. The order in which std::filesystem lists a directory is unspecified and would not do.
  fs::path second = Write("more/HIT.json", kGoodEffect);
  testing::LevelLog log;
  ClipLibrary library = ClipLibrary::Load(folder_, 44100);
  EXPECT_EQ(library.Clips().size(), 1u);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(log.Lines()[0].second.find(second.string()), std::string::npos);
}

}  // namespace
}  // namespace engine
