// A silent sound pool on the frame clock, with a documents and a resource folder to put generated tracks in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/file_io.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/lifetime.h"
#include "platform/tween.h"

namespace hm::testing {

// A silent 16-bit mono PCM file at 8 kHz of the given length.
inline std::string silentWav(int ms) {
  const auto put = [](std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(ms) * 16;
  std::string out = "RIFF";
  put(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, 8000, 4);
  put(out, 16000, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, dataSize, 4);
  out.append(dataSize, '\0');
  return out;
}

class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() : files_(*Files::open({.dataDir = documents_.path(), .resourceDir = resources_.path()})) {}

  // A track of `ms` in the documents folder (or the resources), by its relative path.
  void put(const std::string& file, int ms = 10000, Folder folder = Folder::documents) {
    const std::string& root = folder == Folder::documents ? documents_.path() : resources_.path();
    ASSERT_TRUE(writeFile(root + "/" + file, silentWav(ms)));
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_.advance();
      audio_.advance();
      listeners_.run();
    }
  }

  int playingChannels() const {
    int count = 0;
    for (int channel = 1; channel <= kAudioChannels; ++channel) count += audio_.playing(channel) ? 1 : 0;
    return count;
  }

  TemporaryFolder documents_;
  TemporaryFolder resources_;
  Files files_;
  FrameClock clock_;
  Lifetimes lifetimes_;
  Audio audio_{clock_, lifetimes_, {.device = AudioDevice::none}};
  FrameListeners listeners_{lifetimes_};
};

}  // namespace hm::testing
