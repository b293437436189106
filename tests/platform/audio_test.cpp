/*
 * Builds silent WAV files in memory, reads their headers and plays them through the audio
 * channels, checking on which frame each sound ends. Time comes from the frame clock alone: 60
 * frames make a second, so a 500 ms sound lasts 30 frames. Most tests run with no sound device;
 * the last goes through a driver and expects the same timing. End notices are logged with their
 * frame and channel, and the tests compare that log with frames worked out by hand.
 */
#include "platform/audio.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "platform/audio_wav.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Appends the lowest byte first, as RIFF files want it: 500 in four bytes is F4 01 00 00. The
// shift binds tighter than the mask, so each pass takes one byte.
void putLittle(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// A silent 16-bit mono PCM file of the given length at 8 kHz: 16 bytes a millisecond.
std::string wavBytes(int ms, int sampleRate = 8000) {
  // Multiplying before dividing keeps the part of a second: 250 ms at 8000 Hz is 2000 samples, or
  // 4000 bytes. The product has 32 bits, enough for about 194 seconds at 22050 Hz.
  const std::uint32_t dataSize = static_cast<std::uint32_t>(ms) * sampleRate / 1000 * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, and the samples come on top.
  putLittle(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);               // PCM
  putLittle(out, 1, 2);               // mono
  putLittle(out, sampleRate, 4);      // samples a second
  putLittle(out, sampleRate * 2, 4);  // bytes a second
  putLittle(out, 2, 2);               // bytes a sample frame
  putLittle(out, 16, 2);              // bits a sample
  out += "data";
  putLittle(out, dataSize, 4);
  out.append(dataSize, '\0');
  return out;
}

TEST(WavFacts, TheLengthComesFromTheHeader) {
  const auto facts = readWavFacts(wavBytes(500, 22050));
  ASSERT_TRUE(facts) << facts.error();
  EXPECT_EQ(facts->sampleRate, 22050);
  EXPECT_EQ(facts->channels, 1);
  EXPECT_DOUBLE_EQ(facts->lengthMs, 500);

  // Chunks the reader does not know, odd-sized ones padded, are stepped over.
  std::string withList = wavBytes(250);
  // Offset 12 is just after "WAVE", where the first chunk starts. The chunk is 4 bytes of name, 4
  // of size, 3 of content and 1 of padding; the explicit 12 keeps the zero bytes, at which a plain
  // literal would be cut. A reader that forgot the padding would look for the next chunk one byte
  // too early.
  withList.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
  EXPECT_DOUBLE_EQ(readWavFacts(withList)->lengthMs, 250);
}

// Takes in files that are empty, foreign, cut inside the header or just one byte short of the
// declared data. The two patched copies change the format tag at offset 20 and the sample rate at
// offset 24; with a rate of zero no length could be worked out.
TEST(WavFacts, DamagedFilesAreRefused) {
  const std::string whole = wavBytes(100);
  std::string compressed = whole;
  compressed[20] = 2;  // ADPCM
  std::string noRate = whole;
  noRate.replace(24, 4, std::string(4, '\0'));
  for (const std::string& bytes : {std::string(), std::string("RIFF"), std::string("ID3\x03 not a wave at all"),
                                   whole.substr(0, 30), whole.substr(0, whole.size() - 1), compressed, noRate}) {
    EXPECT_FALSE(readWavFacts(bytes)) << bytes.size() << " bytes";
  }
}

class SilentAudio : public testing::Test {
 protected:
  // The file is named after its length, so tests can find it again by path. A failed load is
  // reported and gives an empty Sound, since ASSERT macros cannot be used in a function that
  // returns a value.
  Sound sound(int ms) {
    const std::string path = fmt::format("{}/{}.wav", folder_.path(), ms);
    EXPECT_TRUE(writeFile(path, wavBytes(ms)));
    auto loaded = audio_.load(path);
    EXPECT_TRUE(loaded) << loaded.error();
    return loaded ? *loaded : Sound{};
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves first, so that a notice sent while the audio advances reads the new frame.
      clock_.advance();
      audio_.advance();
    }
  }

  // Records the frame of each end notice.
  SoundEnded noteEnd() {
    return [this](int channel) { ends_.push_back({clock_.frame(), channel}); };
  }

  struct End {
    std::int64_t frame;
    int channel;
    bool operator==(const End&) const = default;
  };

  TemporaryFolder folder_;
  FrameClock clock_;
  Lifetimes lifetimes_;
  // Built on the clock and the lifetimes, so it is declared after them and destroyed before them.
  Audio audio_{clock_, lifetimes_, {.device = AudioDevice::none}};
  std::vector<End> ends_;
};

TEST_F(SilentAudio, AHalfSecondSoundHoldsItsChannelForThirtyFramesThenSendsOneNotice) {
  const Sound half = sound(500);
  step(7);  // a start off the clock's zero must not shift the end by a rounding error
  ASSERT_EQ(*audio_.play(half, {.channel = 3, .onEnd = noteEnd()}), 3);
  for (int frame = 1; frame < 30; ++frame) {
    step();
    ASSERT_TRUE(audio_.playing(3)) << frame;
  }
  EXPECT_THAT(ends_, IsEmpty());
  step();
  EXPECT_FALSE(audio_.playing(3));
  // Sixty frames more would show a second notice if one were sent. The single one carries frame 7
  // + 30 = 37.
  step(60);
  EXPECT_THAT(ends_, ElementsAre(End{37, 3}));
}

// The count is of repeats after the first playing: 0, 1 and 3 loops last 30, 60 and 120 frames,
// all within the 200 stepped. Each sound is over before the next starts, so channel 1 is free
// every time.
TEST_F(SilentAudio, LoopsRepeatTheWholeSound) {
  const Sound half = sound(500);
  for (const int loops : {0, 1, 3}) {
    ends_.clear();
    const std::int64_t start = clock_.frame();
    ASSERT_TRUE(audio_.play(half, {.loops = loops, .onEnd = noteEnd()}));
    step(200);
    EXPECT_THAT(ends_, ElementsAre(End{start + 30 * (loops + 1), 1})) << loops;
  }
}

TEST_F(SilentAudio, ALoopForEverEndsOnlyWhenStoppedAndStoppingSendsNoNotice) {
  const Sound half = sound(500);
  ASSERT_TRUE(audio_.play(half, {.channel = 5, .loops = kLoopForever, .onEnd = noteEnd()}));
  ASSERT_TRUE(audio_.play(half, {.channel = 6, .onEnd = noteEnd()}));
  step(10);
  audio_.stop(6);
  step(600);
  EXPECT_TRUE(audio_.playing(5));
  EXPECT_FALSE(audio_.playing(6));
  audio_.stop(5);
  EXPECT_FALSE(audio_.playing(5));
  step(60);
  EXPECT_THAT(ends_, IsEmpty());
}

// The reported volume includes the fade: it starts at 0.8 and drops by a fifteenth of that each
// frame, so the last value heard is 0.8 / 15. When the fade has stopped the channel, the volume
// set before it is back. A stop by fading sends no notice, like a plain stop.
TEST_F(SilentAudio, AFadeLowersTheChannelToSilenceThenStopsItAndKeepsItsVolume) {
  const Sound half = sound(500);
  ASSERT_TRUE(audio_.play(half, {.channel = 2, .loops = kLoopForever, .onEnd = noteEnd()}));
  audio_.setVolume(2, 0.8);
  audio_.fadeOut(2, 250);  // 15 frames
  std::vector<double> heard;
  // The limit of 100 keeps a fade that does not finish from hanging the test.
  while (audio_.playing(2) && heard.size() < 100) {
    heard.push_back(audio_.volume(2));
    step();
  }
  ASSERT_EQ(heard.size(), 15u);
  EXPECT_DOUBLE_EQ(heard.front(), 0.8);
  for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_LT(heard[i], heard[i - 1]) << i;
  EXPECT_NEAR(heard.back(), 0.8 / 15, 1e-9);
  EXPECT_THAT(ends_, IsEmpty());
  // The next sound on the channel is not silent.
  EXPECT_DOUBLE_EQ(audio_.volume(2), 0.8);
}

TEST_F(SilentAudio, FindsTheFirstFreeChannelAndRefusesWhenAllAreBusy) {
  const Sound half = sound(500);
  ASSERT_TRUE(audio_.play(half, {.channel = 1}));
  ASSERT_TRUE(audio_.play(half, {.channel = 3}));
  // With 1 and 3 taken, the lowest free channels are 2 and then 4; the loop below fills the rest.
  EXPECT_EQ(*audio_.play(half), 2);
  EXPECT_EQ(*audio_.play(half), 4);
  for (int channel = 5; channel <= kAudioChannels; ++channel) ASSERT_TRUE(audio_.play(half));
  EXPECT_FALSE(audio_.freeChannel());
  EXPECT_FALSE(audio_.play(half));
  for (const int channel : {-1, 33}) EXPECT_FALSE(audio_.play(half, {.channel = channel})) << channel;
  step(30);
  EXPECT_EQ(audio_.freeChannel(), 1);
}

// The first file has a whole header that declares 8000 bytes of samples, but it is cut off after
// 600 bytes in all.
TEST_F(SilentAudio, DamagedOrMissingSoundsFailToLoad) {
  ASSERT_TRUE(writeFile(folder_.path() + "/cut.wav", wavBytes(500).substr(0, 600)));
  ASSERT_TRUE(writeFile(folder_.path() + "/text.wav", "<html>not found</html>"));
  for (const char* name : {"/cut.wav", "/text.wav", "/missing.wav"}) {
    EXPECT_FALSE(audio_.load(folder_.path() + name)) << name;
  }
}

TEST_F(SilentAudio, LoadsEachPathOnceUntilReleased) {
  const Sound first = sound(500);
  const std::string path = folder_.path() + "/500.wav";
  EXPECT_EQ(audio_.load(path)->index, first.index);
  ASSERT_TRUE(audio_.play(first, {.channel = 4}));
  // Releasing stops the channel that plays the sound and makes the old handle useless. The file is
  // then rewritten at twice the length, so a length of 1000 proves that the path was read afresh
  // and not remembered.
  audio_.release(first);
  EXPECT_FALSE(audio_.playing(4));
  EXPECT_FALSE(audio_.play(first));
  ASSERT_TRUE(writeFile(path, wavBytes(1000)));
  EXPECT_DOUBLE_EQ(audio_.load(path)->lengthMs, 1000);
}

TEST_F(SilentAudio, ANoticeOfAClosedLifetimeNeverRuns) {
  const Sound half = sound(500);
  Lifetime visit(lifetimes_);
  ASSERT_TRUE(audio_.play(half, {.onEnd = noteEnd(), .lifetime = visit.id()}));
  // The sound is not over yet, so its notice is still due at frame 30 when the lifetime ends.
  visit.end();
  step(60);
  EXPECT_THAT(ends_, IsEmpty());
}

// The first sound has played 10 of its 30 frames when the pause begins. The pause lasts from frame
// 10 to 110, so the remaining 20 end at 130. The second was started during the pause with all 30
// left, and ends at 140.
TEST_F(SilentAudio, PausingHoldsTheRestOfEverySound) {
  const Sound half = sound(500);
  ASSERT_TRUE(audio_.play(half, {.onEnd = noteEnd()}));
  step(10);
  audio_.pauseAll();
  ASSERT_TRUE(audio_.play(half, {.onEnd = noteEnd()}));  // started while paused: waits with the rest
  step(100);
  audio_.resumeAll();
  step(100);
  EXPECT_THAT(ends_, ElementsAre(End{130, 1}, End{140, 2}));
}

// The intro ends on frame 15, and its notice starts the main part during the same step, so the
// channel is already playing when the step returns. The main part's 30 frames then end at 45.
TEST_F(SilentAudio, AnEndNoticeMayStartTheNextPartOnTheFreedChannel) {
  const Sound intro = sound(250);
  const Sound main = sound(500);
  ASSERT_TRUE(audio_.play(intro, {.channel = 1, .onEnd = [&](int channel) {
                                    ASSERT_TRUE(audio_.play(main, {.channel = channel, .onEnd = noteEnd()}));
                                  }}));
  step(15);
  EXPECT_TRUE(audio_.playing(1));
  step(60);
  EXPECT_THAT(ends_, ElementsAre(End{45, 1}));
}

// The same frames with a sound device: SDL's dummy driver mixes into nothing, but goes through the mixer.
TEST(DeviceAudio, KeepsTheTimingOfTheClock) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  FrameClock clock;
  Lifetimes lifetimes;
  Audio audio(clock, lifetimes);
  if (!audio.hasDevice()) GTEST_SKIP() << "no sound driver at all";
  const TemporaryFolder folder;
  ASSERT_TRUE(writeFile(folder.path() + "/half.wav", wavBytes(500, 22050)));
  ASSERT_TRUE(writeFile(folder.path() + "/odd.wav", "RIFF\x10\0\0\0WAVEjunkjunk"));
  EXPECT_FALSE(audio.load(folder.path() + "/odd.wav"));
  const auto half = audio.load(folder.path() + "/half.wav");
  ASSERT_TRUE(half) << half.error();
  std::vector<std::int64_t> ends;
  // The clock still stands at 0, so the half second must end on frame 30 exactly; the volume set
  // next has no say in that.
  ASSERT_TRUE(audio.play(*half, {.channel = 32, .onEnd = [&](int) { ends.push_back(clock.frame()); }}));
  audio.setVolume(32, 0.5);
  for (int frame = 0; frame < 60; ++frame) {
    clock.advance();
    audio.advance();
  }
  EXPECT_EQ(ends, std::vector<std::int64_t>{30});
}

}  // namespace
}  // namespace hm
