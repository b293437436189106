// The late-game account's way from the idle home screen into its first hero's window: the hero list's dragon-soul
// hint is passed by its button and its back button, then the first hero's cell is tapped.
#pragma once

namespace hm::drive {

inline constexpr const char* kOpenVeteranHeroWindow[] = {"until idle",
                                                         "tap 99 460",
                                                         "until scene mode_hero",
                                                         "until idle",
                                                         "step 90",
                                                         "tap 300 204",
                                                         "until scene mode_dragonsoul",
                                                         "until idle",
                                                         "tap 99 460",
                                                         "until scene mode_hero",
                                                         "until idle",
                                                         "step 60",
                                                         "tap 40 71",
                                                         "until idle",
                                                         "step 60"};

}  // namespace hm::drive
