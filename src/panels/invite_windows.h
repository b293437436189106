// The friend-invite windows: the player's own code with what a friend's entry brings and a button that copies it,
// and the window where a friend's code is typed in. Both open in the message layer over the scene and end with its
// visit; an accepted code's gems reach the wallet even after that.
#pragma once

namespace hm {

class Scene;

void makeInviteView(Scene& scene);
void makeCodeInputView(Scene& scene);

}  // namespace hm
