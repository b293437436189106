/*
 * Starts short effects on the fixture's silent sound pool and follows them until their channels
 * stop. SePlayer turns a file name into a playing channel, or nothing when the file cannot be used
 * or no channel is free, and SeSensor tells whether such a channel still plays or calls back when
 * it ends. The last test covers how a stored volume is read.
 */
#include "core/audio/se_player.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <map>
#include "core/audio/audio_fixture.h"
#include "core/audio/volume.h"

namespace hm {
namespace {

class SePlayerTest : public testing::AudioFixture {
 protected:
  SePlayerTest() { put("sound/click.wav", 200); }  // 12 frames

  SePlayer se_{audio_, files_, 1};
  SeSensor sensor_{audio_, listeners_};
};

TEST_F(SePlayerTest, TheSameFileIsLoadedOnceAndPlaysOnTwoChannels) {
  const auto first = se_.play("sound/click.wav");
  ASSERT_TRUE(first);
  // Once loaded, the file is not read again.
  std::remove((documents_.path() + "/sound/click.wav").c_str());
  // Succeeds from the copy kept by the first call. The first effect still sounds, so this one gets
  // another channel.
  const auto second = se_.play("sound/click.wav");
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(playingChannels(), 2);
}

// A failure is not remembered, so the file can arrive later and be played under the same name.
TEST_F(SePlayerTest, AFileThatFailedToLoadIsTriedAgain) {
  EXPECT_EQ(se_.play("sound/later.wav"), std::nullopt);
  put("sound/later.wav");
  EXPECT_TRUE(se_.play("sound/later.wav"));
}

TEST_F(SePlayerTest, NamesThatLeaveTheDocumentsPlayNothing) {
  put("click.wav", 200, Folder::resource);
  // An empty name, an absolute path, one that climbs out from the start and one that does so from
  // within a folder. None of them takes a channel.
  for (const char* name : {"", "/etc/passwd", "../../../../../../../../etc/passwd", "sound/../../x.wav"}) {
    EXPECT_EQ(se_.play(name), std::nullopt) << name;
  }
  EXPECT_EQ(playingChannels(), 0);
}

TEST_F(SePlayerTest, TheVolumeAppliesToEffectsStartedAfterwards) {
  const auto before = se_.play("sound/click.wav");
  // The volume is read when an effect starts, so the one already sounding stays at 1.
  se_.volume = 0;
  const auto after = se_.play("sound/click.wav");
  EXPECT_DOUBLE_EQ(audio_.volume(*before), 1);
  EXPECT_DOUBLE_EQ(audio_.volume(*after), 0);
  // Silent effects still hold their channel until they end.
  EXPECT_TRUE(sensor_.isPlay(after));
  step(13);
  EXPECT_FALSE(sensor_.isPlay(after));
}

TEST_F(SePlayerTest, LoopsRepeatAndEveryChannelBusyPlaysNothing) {
  // Two loops mean two repeats after the first pass: 3 times 12 is 36 frames, so it still plays at
  // 30 and is over at 37.
  const auto looped = se_.play({.filename = "sound/click.wav", .loops = 2});
  step(30);
  EXPECT_TRUE(sensor_.isPlay(looped));
  step(7);
  EXPECT_FALSE(sensor_.isPlay(looped));

  for (int i = 0; i < kAudioChannels; ++i) ASSERT_TRUE(se_.play({.filename = "sound/click.wav", .loops = -1}));
  EXPECT_EQ(se_.play("sound/click.wav"), std::nullopt);
}

TEST_F(SePlayerTest, AFadeOutStopsTheChannelAfterASecondByDefault) {
  // The effect would repeat for ever, so only the fade can end it. A second is 60 frames, which
  // puts the volume near a half after 30.
  const auto channel = se_.play({.filename = "sound/click.wav", .loops = kLoopForever});
  se_.fadeOut(*channel);
  step(30);
  EXPECT_NEAR(audio_.volume(*channel), 0.5, 0.02);
  step(31);
  EXPECT_FALSE(sensor_.isPlay(channel));
}

TEST_F(SePlayerTest, TheSensorCallsBackOnceWhenItsChannelStops) {
  EXPECT_FALSE(sensor_.isPlay(std::nullopt));
  EXPECT_FALSE(sensor_.isFinishWait(std::nullopt, [] { ADD_FAILURE(); }));

  const auto first = se_.play("sound/click.wav");
  // Three loops make four passes, 48 frames. The first effect is over by frame 20 without a call,
  // as its callback was replaced, and the second reports by frame 60.
  const auto second = se_.play({.filename = "sound/click.wav", .loops = 3});
  int firstEnded = 0;
  int secondEnded = 0;
  EXPECT_TRUE(sensor_.isFinishWait(first, [&] { ++firstEnded; }));
  // The sensor watches one channel at a time: this replaces the first.
  EXPECT_TRUE(sensor_.isFinishWait(second, [&] { ++secondEnded; }));
  step(20);
  EXPECT_EQ(firstEnded, 0);
  EXPECT_EQ(secondEnded, 0);
  step(40);
  EXPECT_EQ(secondEnded, 1);
  step(60);
  EXPECT_EQ(secondEnded, 1);
  EXPECT_EQ(sensor_.watched(), std::nullopt);
}

TEST(StoredVolume, FullUnlessTheKeyHoldsANumberWhichIsKeptBetweenSilenceAndFull) {
  // Spaces around a number are ignored, 7 is brought down to 1 and -2 up to 0. Text that is no
  // number counts as full volume.
  const std::vector<std::pair<std::optional<std::string>, double>> cases = {
      {std::nullopt, 1}, {"", 1}, {"0", 0}, {"1", 1}, {" 0.5 ", 0.5}, {"loud", 1}, {"7", 1}, {"-2", 0},
  };
  for (const auto& [text, volume] : cases) EXPECT_DOUBLE_EQ(storedVolume(text), volume) << text.value_or("none");

  std::map<std::string, std::string, std::less<>> stored;
  const KeyValues keys{.read = [&](std::string_view key) -> std::optional<std::string> {
    const auto found = stored.find(key);
    if (found == stored.end()) return std::nullopt;
    return found->second;
  }};
  EXPECT_DOUBLE_EQ(storedVolume(keys, kMusicVolumeKey), 1);
  stored["bgmVol"] = "0";
  EXPECT_DOUBLE_EQ(storedVolume(keys, kMusicVolumeKey), 0);
  // Without a read function there is no stored value, so the volume is full.
  EXPECT_DOUBLE_EQ(storedVolume(KeyValues{}, kMusicVolumeKey), 1);
}

}  // namespace
}  // namespace hm
