/*
 * Runs the music player on the fixture's silent sound pool, one frame at a time, and checks which
 * channels play, how loud they are and which file name is remembered. A change begins in loadPlay
 * or loadPlayABLoop and moves on only when step() runs the frame listeners, while a change of 0
 * frames is finished inside the call. During a fade there is a current and an incoming channel,
 * and at its end the incoming one becomes the current one. The remembered name decides whether a
 * request counts as new, which several tests rely on.
 */
#include "core/audio/bgm_player.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "core/audio/audio_fixture.h"
#include "core/audio/scene_music.h"

namespace hm {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class BgmPlayerTest : public testing::AudioFixture {
 protected:
  // The tracks are 10 seconds long, 600 frames, so none of them ends by itself during a test.
  BgmPlayerTest() {
    for (const char* file : {"bgm/a.wav", "bgm/b.wav", "bgm/c.wav"}) put(file);
  }

  // Plays a track and lets its change finish, so it is the one heard.
  void playNow(std::string_view file) {
    // With 0 frames the track is playing when the call returns, so no step is needed before the
    // check.
    bgm_.loadPlay(file, 0);
    ASSERT_TRUE(bgm_.isPlay());
  }

  // Gives -1 when there is no channel. No volume expected here equals that, so the check fails
  // without reading an empty optional.
  double heard(std::optional<int> channel) const { return channel ? audio_.volume(*channel) : -1; }

  // The player refers to the fixture's members. They belong to the base class, so they are built
  // before it and destroyed after it.
  BgmPlayer bgm_{audio_, files_, listeners_, 1};
};

TEST_F(BgmPlayerTest, ACrossFadeSetsOneVolumePairMoreThanItHasFrames) {
  playNow("bgm/a.wav");
  const int outgoing = *bgm_.currentChannel();
  // The outgoing track starts the fade from the full volume whatever it was lowered to.
  bgm_.changeVolume(0.3);

  bgm_.loadPlay("bgm/b.wav", 4);
  const int incoming = *bgm_.incomingChannel();
  EXPECT_DOUBLE_EQ(audio_.volume(incoming), 0);
  std::vector<std::pair<double, double>> pairs;
  // A fade of 4 frames sets the quarters 0 to 4, which makes five steps. Step k puts the outgoing
  // track at 1 - k/4 and the incoming one at k/4.
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_TRUE(bgm_.isFade()) << "frame " << frame;
    step();
    pairs.emplace_back(audio_.volume(outgoing), audio_.volume(incoming));
  }
  // The first pair shows the outgoing track back at 1, although it had been lowered to 0.3 before
  // the fade.
  EXPECT_THAT(pairs, ElementsAre(Pair(1, 0), Pair(0.75, 0.25), Pair(0.5, 0.5), Pair(0.25, 0.75), Pair(0, 1)));
  EXPECT_FALSE(bgm_.isFade());
  EXPECT_FALSE(audio_.playing(outgoing));
  EXPECT_EQ(bgm_.currentChannel(), incoming);
  EXPECT_EQ(bgm_.incomingChannel(), std::nullopt);
}

TEST_F(BgmPlayerTest, AskingForTheLastTrackAgainChangesNothingEvenAfterItWasFadedOut) {
  playNow("bgm/a.wav");
  const int channel = *bgm_.currentChannel();
  // A stop with frames only lowers the volume to 0. The channel and the file name stay, which is
  // why the next request for the same file is taken as a repeat.
  bgm_.stop(10);
  step(20);
  EXPECT_TRUE(bgm_.isPlay());  // silent, but still playing
  EXPECT_DOUBLE_EQ(audio_.volume(channel), 0);
  EXPECT_EQ(bgm_.filename(), "bgm/a.wav");

  bgm_.loadPlay("bgm/a.wav", 0);
  EXPECT_DOUBLE_EQ(audio_.volume(channel), 0);
  EXPECT_FALSE(bgm_.isFade());

  // Forgetting the file first is how a screen restarts the same music.
  bgm_.free();
  // With the name forgotten, the same request counts as new and the track is heard at full volume.
  bgm_.loadPlay("bgm/a.wav", 0);
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 1);
}

TEST_F(BgmPlayerTest, NoFramesSwitchesAtOnce) {
  playNow("bgm/a.wav");
  const int old = *bgm_.currentChannel();
  // The old channel is stopped and the new one is at full volume before any frame has run.
  bgm_.loadPlay("bgm/b.wav", 0);
  EXPECT_FALSE(bgm_.isFade());
  EXPECT_FALSE(audio_.playing(old));
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 1);
  EXPECT_EQ(playingChannels(), 1);
}

TEST_F(BgmPlayerTest, AChangeDuringAChangeFinishesTheFirstAtOnce) {
  playNow("bgm/a.wav");
  const int first = *bgm_.currentChannel();
  bgm_.loadPlay("bgm/b.wav", 20);
  const int second = *bgm_.incomingChannel();
  step(5);

  // Five of the 21 steps of the first change have run. This call completes it on the spot: the
  // first track stops, the second becomes current at full volume, and the third starts from
  // silence.
  bgm_.loadPlay("bgm/c.wav", 20);
  // The first track is gone and the third may take its channel.
  EXPECT_EQ(playingChannels(), 2);
  EXPECT_EQ(bgm_.incomingChannel(), first);
  EXPECT_EQ(bgm_.currentChannel(), second);
  EXPECT_DOUBLE_EQ(audio_.volume(second), 1);
  EXPECT_DOUBLE_EQ(heard(bgm_.incomingChannel()), 0);
  // A change of 20 frames takes 21 steps.
  step(21);
  EXPECT_FALSE(audio_.playing(second));
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 1);
  EXPECT_EQ(bgm_.filename(), "bgm/c.wav");
}

TEST_F(BgmPlayerTest, StopWithoutFramesLeavesNothing) {
  playNow("bgm/a.wav");
  bgm_.loadPlay("bgm/b.wav", 20);
  step(3);
  // Called in the middle of a fade, so there are two channels to stop. Unlike a stop with frames,
  // it also clears the file name.
  bgm_.stop(0);
  EXPECT_FALSE(bgm_.isPlay());
  EXPECT_FALSE(bgm_.isFade());
  EXPECT_EQ(bgm_.filename(), "");
  EXPECT_EQ(bgm_.currentChannel(), std::nullopt);
  EXPECT_EQ(playingChannels(), 0);
}

// The change keeps its normal course with the volume at 0: the channels are swapped after 11 steps
// and the new track plays on unheard.
TEST_F(BgmPlayerTest, WithTheMusicOffChangesRunSilentlyUntilItIsSwitchedOn) {
  bgm_.volume = 0;
  playNow("bgm/a.wav");
  bgm_.loadPlay("bgm/b.wav", 10);
  EXPECT_TRUE(bgm_.isFade());
  step(11);
  EXPECT_FALSE(bgm_.isFade());
  EXPECT_TRUE(bgm_.isPlay());
  EXPECT_EQ(playingChannels(), 1);
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 0);

  bgm_.volume = 1;
  // The member is set for the changes to come, and this call brings the track that is already
  // playing up to the new volume.
  bgm_.changeVolume(bgm_.volume);
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 1);
}

TEST_F(BgmPlayerTest, AMissingTrackDipsTheMusicAndIsStillRemembered) {
  playNow("bgm/a.wav");
  const int channel = *bgm_.currentChannel();
  // The change runs although there is nothing to load. The first step puts the current track at 0
  // and the fifth has it back at 1, on the same channel.
  bgm_.loadPlay("bgm/missing.wav", 4);
  step(1);
  EXPECT_DOUBLE_EQ(audio_.volume(channel), 0);  // down to silence at once...
  step(4);
  EXPECT_DOUBLE_EQ(audio_.volume(channel), 1);  // ...and back up
  EXPECT_EQ(bgm_.currentChannel(), channel);
  EXPECT_EQ(bgm_.filename(), "bgm/missing.wav");

  put("bgm/missing.wav");
  // The file exists by now, but its name was remembered at the failed attempt. The request counts
  // as a repeat and the old track stays.
  bgm_.loadPlay("bgm/missing.wav", 0);
  EXPECT_EQ(bgm_.currentChannel(), channel);
}

TEST_F(BgmPlayerTest, TheTitleMusicComesFromTheResourcesAndEveryOtherTrackFromTheDocuments) {
  put(std::string(kTitleMusic), 10000, Folder::resource);
  put("bgm/only_shipped.wav", 10000, Folder::resource);
  bgm_.loadPlay(kTitleMusic, 0);
  ASSERT_TRUE(bgm_.isPlay());
  const int title = *bgm_.currentChannel();
  // This file lies only in the resources, while tracks other than the title music are looked for
  // in the documents. It counts as missing and the title music goes on.
  bgm_.loadPlay("bgm/only_shipped.wav", 0);
  EXPECT_EQ(bgm_.currentChannel(), title);
  EXPECT_EQ(playingChannels(), 1);
}

TEST_F(BgmPlayerTest, SceneMusicIsLookedUpByKeyAndAnythingOddLeavesTheMusicAlone) {
  put("bgm/harbour.wav");
  playNow("bgm/a.wav");
  const int channel = *bgm_.currentChannel();
  // The bgm field is a string that itself holds JSON. The cases are, in order: no settings, no
  // such field, text that does not parse, an array instead of an object, an object without the
  // key, and an empty name.
  const std::vector<std::optional<Json>> leaveAlone = {
      std::nullopt,
      Json::object({{"id", 1}}),
      Json::object({{"bgm", "not json"}}),
      Json::object({{"bgm", "[\"home\"]"}}),
      Json::object({{"bgm", R"({"map":"harbour"})"}}),
      Json::object({{"bgm", R"({"home":""})"}}),
  };
  for (const auto& settings : leaveAlone) {
    checkBGM(bgm_, settings, "home");
    EXPECT_EQ(bgm_.filename(), "bgm/a.wav") << (settings ? settings->dump() : "none");
  }
  // Good settings with an empty key also change nothing.
  checkBGM(bgm_, Json::object({{"bgm", R"({"home":"harbour"})"}}), "");
  EXPECT_EQ(bgm_.filename(), "bgm/a.wav");

  // The stem "harbour" becomes "bgm/harbour.wav".
  checkBGM(bgm_, Json::object({{"bgm", R"({"home":"harbour"})"}}), "home");
  EXPECT_EQ(bgm_.filename(), "bgm/harbour.wav");
  step(100);
  EXPECT_TRUE(bgm_.isFade());  // a hundred frames by default, so one more to go
  step();
  EXPECT_FALSE(audio_.playing(channel));
  EXPECT_TRUE(bgm_.isPlay());
}

TEST_F(BgmPlayerTest, AServerStemThatLeavesTheDocumentsCountsAsMissing) {
  put("outside.wav", 10000, Folder::resource);
  playNow("bgm/a.wav");
  const int channel = *bgm_.currentChannel();
  // The stem points above the documents folder, so no new track starts and the current one keeps
  // its channel. The 0 frames let the result be checked without a step.
  checkBGM(bgm_, Json::object({{"bgm", R"({"home":"../../../../../../../../tmp/x"})"}}), "home", 0);
  EXPECT_EQ(bgm_.currentChannel(), channel);
  EXPECT_EQ(playingChannels(), 1);
}

// Both parts are short, so that a test can run past their ends in a few steps.
class TwoPartLoopTest : public BgmPlayerTest {
 protected:
  TwoPartLoopTest() {
    put("bgm/intro.wav", 500);  // 30 frames
    put("bgm/main.wav", 1000);  // 60 frames
  }
};

TEST_F(TwoPartLoopTest, TheIntroPlaysOnceThenTheMainPartRepeats) {
  bgm_.loadPlayABLoop({"bgm/intro.wav"}, {"bgm/main.wav"}, 0);
  // The key of a loop is the names of its two parts joined together.
  EXPECT_EQ(bgm_.filename(), "bgm/intro.wavbgm/main.wav");
  const int intro = *bgm_.currentChannel();
  EXPECT_DOUBLE_EQ(audio_.volume(intro), 1);

  // One frame past the 30 of the intro, so the main part has taken over.
  step(31);
  const auto main = bgm_.currentChannel();
  ASSERT_TRUE(main);
  EXPECT_TRUE(audio_.playing(*main));
  EXPECT_DOUBLE_EQ(audio_.volume(*main), 1);
  // The end of a part forgets the loop's key, so asking for the same loop now starts it from the intro.
  EXPECT_EQ(bgm_.filename(), "");

  for (int round = 0; round < 3; ++round) {
    // 61 frames is one more than the main part lasts, so each round crosses at least one repeat.
    step(61);
    EXPECT_TRUE(bgm_.isPlay()) << "round " << round;
    EXPECT_EQ(playingChannels(), 1);
  }
}

TEST_F(TwoPartLoopTest, TheFirstPartFadesInWhenAskedTo) {
  playNow("bgm/a.wav");
  bgm_.loadPlayABLoop({"bgm/intro.wav"}, {"bgm/main.wav"}, 10);
  EXPECT_DOUBLE_EQ(heard(bgm_.incomingChannel()), 0);
  // The fade is over after 11 frames, well inside the 30 of the intro, so it is still the first
  // part that is heard.
  step(11);
  EXPECT_DOUBLE_EQ(heard(bgm_.currentChannel()), 1);
}

TEST_F(TwoPartLoopTest, AnotherTrackEndsTheLoop) {
  bgm_.loadPlayABLoop({"bgm/intro.wav"}, {"bgm/main.wav"}, 0);
  step(10);
  bgm_.loadPlay("bgm/a.wav", 0);
  const int channel = *bgm_.currentChannel();
  // The intro would have ended 20 frames after the change. Running 200 shows that no main part
  // comes in later.
  step(200);
  EXPECT_EQ(bgm_.currentChannel(), channel);
  EXPECT_EQ(bgm_.filename(), "bgm/a.wav");
  EXPECT_EQ(playingChannels(), 1);
}

TEST_F(TwoPartLoopTest, APartThatEndsWhileBeingReplacedLeavesTheNewMusicAlone) {
  bgm_.loadPlayABLoop({"bgm/intro.wav"}, {"bgm/main.wav"}, 0);
  step(20);
  bgm_.loadPlay("bgm/a.wav", 30);  // the intro ends ten frames into this change
  const int incoming = *bgm_.incomingChannel();
  // 20 and 12 frames make 32, so the intro has reached its end at 30 while the change of 31 steps
  // is still going on.
  step(12);

  // The intro's channel is free again: an effect started on it keeps its own volume while the change goes on.
  const auto effect = audio_.freeChannel();
  ASSERT_TRUE(effect);
  ASSERT_TRUE(audio_.play(*audio_.load(documents_.path() + "/bgm/b.wav"), {.channel = *effect}));
  audio_.setVolume(*effect, 0.8);
  // Takes the change past its last step. The fade must not touch the channel it was lowering
  // before, because the effect now owns it.
  step(30);

  EXPECT_FALSE(bgm_.isFade());
  EXPECT_EQ(bgm_.currentChannel(), incoming);
  EXPECT_DOUBLE_EQ(audio_.volume(incoming), 1);
  EXPECT_EQ(bgm_.filename(), "bgm/a.wav");
  EXPECT_TRUE(audio_.playing(*effect));
  EXPECT_DOUBLE_EQ(audio_.volume(*effect), 0.8);
  EXPECT_EQ(playingChannels(), 2);  // the new music and the effect; no main part
}

TEST_F(TwoPartLoopTest, AStoppedLoopDoesNotStartItsNextPart) {
  bgm_.loadPlayABLoop({"bgm/intro.wav"}, {"bgm/main.wav"}, 0);
  step(10);
  bgm_.stop(5);
  // Long enough for the stop to finish and for the intro to have run out, which is when the main
  // part would have started.
  step(100);
  EXPECT_EQ(playingChannels(), 0);
}

}  // namespace
}  // namespace hm
