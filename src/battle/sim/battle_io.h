// What crosses the fight's edge: commands in, between steps (the player's taps), and events out, for the view to
// read after each step. The view reads; nothing it does reaches back into the fight but commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

struct BattleCommand {
  enum class Kind : std::uint8_t {
    activeSkill,  // A tap on an own hero's face icon; `unit` is its index on the own side.
    autoOn,
    autoOff,
    speed,  // `value`: the battle speed. Above 5 sounds are left out; the fight is the same.
    pause,
    resume,
    advance,     // The tap on the next-wave arrow.
    storyEnded,  // The story the battle asked for has been read.
    promptTap,   // A tap anywhere while a tutorial prompt shows.
  };
  Kind kind;
  int unit = 0;
  double value = 1;
};

struct BattleEvent {
  enum class Kind : std::uint8_t {
    number,
    damage,
    miss,
    dodge,
    disabled,
    healEffect,
    death,
    sound,
    voice,
    skill,
    wave,
    story,
    prompt,
    outcome,
    // The scripted defeat's rescue: `name` says what the screen shows now. "darken": every layer but the field's
    // fades out, the music fades and a dark red cover rises to 0.9 over 3 s; "dragon": the music is released and
    // the dragon's cut-in plays; "lighten": the cover falls to 0.2 over 6 s; "frontEffects": the front effects show.
    rescue,
    lossEvent,  // The scripted loss is over: the loss event's report and its leaving are due.
  };
  Kind kind;
  int unit = -1;      // The unit's id in the battle, or -1.
  double amount = 0;  // Damage, heal or gauge amount; for a voice, the stem's position in its list.
  bool critical = false;
  std::string name;     // Sound name, voice occasion, attribute label ("strong", "weak"), the rescue's stage.
  double x = 0, y = 0;  // A floating number: where its unit stood when it was recorded.
};

using BattleEvents = std::vector<BattleEvent>;

}  // namespace hm
