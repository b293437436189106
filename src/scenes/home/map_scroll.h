// The home map's sideways scroll: the finger drags it, a fling glides on and slows, and near either end a spring
// pushes it back. Plain numbers, stepped once a frame by the screen.
#pragma once

namespace hm {

struct MapScroll {
  // The map is 1920 pixels wide, twice the canvas: 960 points, of which the canvas shows 320.
  static constexpr double kMapWidth = 1920;
  static constexpr double kRight = kMapWidth / 8;  // the leftmost map edge on screen: x at its largest
  static constexpr double move_dump_limit = -(kMapWidth / 2 - 320 - kMapWidth / 8);
  static constexpr double move_dump_space = kMapWidth / 64;  // how far from either end the spring takes hold
  static constexpr double move_inertia = 0.9;
  static constexpr double move_inertia_edge = 0.4;
  static constexpr double move_inertia_dump = 0.85;
  static constexpr double kFollow = 0.7;
  static constexpr double kRest = 0.2;

  double x = 0;
  double move_delta = 0;   // points a frame
  double move_vector = 0;  // the finger, when it last moved
  // A hint that moves the map to its facility holds it there, even within the spring's reach, until a finger takes
  // the map again.
  bool held = false;

  void began(double fingerX);
  void moved(double fingerX);
  void ended(double fingerX) { move_vector = fingerX; }
  // Glide, spring and clamp, unless held.
  void frame();
};

}  // namespace hm
