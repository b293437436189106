// The cover a screen shows while it waits for a reply. The scene manager's loading indicator implements it; the
// request routines only start and stop it.
#pragma once

namespace hm {

class LoadingCover {
 public:
  virtual ~LoadingCover() = default;
  // Shows the spinner over the screen and swallows touches; each call counts one tick towards the time-out.
  virtual void playFunc() = 0;
  // Counts a tick, draws nothing and lets touches through.
  virtual void noimgPlayFunc() = 0;
  virtual void stopFunc() = 0;
};

}  // namespace hm
