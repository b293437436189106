/*
 * Takes the synthesiser from its smallest input to its finished bytes: note names and note lists,
 * then a looping track and short effects judged by their samples, then the WAV encoding. The sound
 * tests check step size, peak and loudness instead of a stored waveform, so a timbre may change as
 * long as those hold. The tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/sound/score.h"
#include "assets/sound/synth.h"

namespace hm::assets {
namespace {

TEST(Synth, NoteNamesGiveTheirPitch) {
  // A4 is the reference pitch. C4 lies nine semitones below it: 440 * 2^(-9/12) = 261.626. A name
  // that cannot be read, such as H4 or an A without its octave, gives 0.
  EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440);
  EXPECT_NEAR(noteFrequency("C4"), 261.626, 0.001);
  EXPECT_NEAR(noteFrequency("C#5"), noteFrequency("Db5"), 1e-9);
  EXPECT_EQ(noteFrequency("H4"), 0);
  EXPECT_EQ(noteFrequency("A"), 0);
}

TEST(Synth, NoteListsParseAndBadTokensAreNamed) {
  const Result<std::vector<NoteEvent>> events = parseNotes("C4/1 | r/0.5 C4+E4+G4/2 x/0.5");
  ASSERT_TRUE(events) << events.error();
  ASSERT_EQ(events->size(), 4u);
  // Beats add up from the lengths before: 1 for C4 and 0.5 for the rest put the chord at 1.5. The
  // bar line makes no event, while a rest keeps one with no frequencies.
  EXPECT_EQ((*events)[2].beat, 1.5);
  EXPECT_EQ((*events)[2].frequencies.size(), 3u);
  EXPECT_TRUE((*events)[1].frequencies.empty());
  for (const char* bad : {"C4", "C4/0", "C4/x", "Q4/1"}) {
    const Result<std::vector<NoteEvent>> refused = parseNotes(bad);
    ASSERT_FALSE(refused) << bad;
    EXPECT_NE(refused.error().find(std::string(bad).substr(0, 2)), std::string::npos) << refused.error();
  }
}

// Where the track jumps from its end back to its start, the step must be no larger than the steps inside it.
TEST(Synth, ALoopingTrackHasNoSeam) {
  // 8 beats at 120 a minute last 4 seconds. The notes fill all 8 (3 + 5), so the 1.5 second
  // release of the last one has to carry over into the start.
  Result<Json> score = Json::parse(R"({"rate": 22050, "tempo": 120, "beats": 8, "loop": true, "reverb": 0.5,
    "tones": {"pad": {"wave": "saw", "attack": 0.2, "release": 1.5, "cutoff": 1500}},
    "parts": [{"tone": "pad", "notes": "C4+E4/3 G4/5"}]})");
  ASSERT_TRUE(score);
  const Result<Stereo> track = renderScore(*score);
  ASSERT_TRUE(track) << track.error();
  EXPECT_EQ(track->left.size(), 22050u * 4);
  for (const std::vector<float>* side : {&track->left, &track->right}) {
    std::vector<float> steps;
    for (std::size_t index = 1; index < side->size(); ++index)
      steps.push_back(std::abs((*side)[index] - (*side)[index - 1]));
    std::sort(steps.begin(), steps.end());
    const float seam = std::abs(side->front() - side->back());
    // The bound is the 99.9th percentile of the steps, not the largest, so a few steep steps
    // inside the track cannot hide a click at the seam.
    EXPECT_LE(seam, steps[steps.size() * 999 / 1000]) << "the loop clicks";
    // The pad rings across the seam: a loop rendered from silence would start quiet.
    EXPECT_GT(std::abs(side->front()) + std::abs((*side)[10]), 1e-3);
  }
}

TEST(Synth, EffectsOfDifferentShapesComeOutEquallyLoud) {
  const char* effects[] = {
      R"({"layers": [{"wave": "sine", "note": "A5", "length": 0.05, "gain": 0.1}]})",
      R"({"layers": [{"wave": "saw", "note": "C3", "length": 0.4, "gain": 3}, {"wave": "noise", "length": 0.2}]})",
      R"({"layers": [{"wave": "bell", "note": "E6", "length": 0.02, "decay": 0.3, "sustain": 0}]})",
  };
  std::vector<double> levels;
  for (const char* text : effects) {
    const Result<std::vector<float>> samples = renderEffect(*Json::parse(text), 44100);
    ASSERT_TRUE(samples) << samples.error();
    float peak = 0;
    for (const float sample : *samples) peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.9f);
    EXPECT_EQ(samples->front(), 0.0f) << "an effect must start from silence";
    EXPECT_EQ(samples->back(), 0.0f) << "an effect must end in silence";
    levels.push_back(loudness(*samples, 44100));
  }
  for (const double level : levels) EXPECT_NEAR(level, levels.front(), levels.front() * 0.05);
}

TEST(Synth, WavFilesCarryTheirFormat) {
  const std::vector<float> left{0, 0.5f, -1.5f};
  const std::vector<float> right{0, -0.5f, 1};
  const std::string bytes = wavBytes(22050, left, &right);
  ASSERT_EQ(bytes.size(), 44u + 3 * 2 * 2);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 2);  // channels
  // -1.5 is clipped to the lowest sample, not wrapped round.
  EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 8]), 0x01);
  // Samples are little-endian and interleaved, four bytes a frame, so offset 8 is the third
  // frame's left sample: 0x8001, or -32767.
  EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 9]), 0x80);
}

}  // namespace
}  // namespace hm::assets
