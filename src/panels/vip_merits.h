// The VIP page: where the player's VIP status stands and what one level brings, as the server tells it.
#pragma once

namespace hm {

class Scene;

// Into the message layer over the scene; ends with its visit.
void makeVipMeritsView(Scene& scene, int vipLevel);

}  // namespace hm
