// A picture being painted: a transparent RGBA surface and its drawing context, which painters use directly in their
// .cpp files. Coordinates are pixels of the picture, which is twice the size it shows on the canvas.
#pragma once

#include <string>

struct _cairo;
struct _cairo_surface;

namespace hm::assets {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Cast to cairo_t* where cairo.h is included.
  _cairo* context() const { return context_; }
  _cairo_surface* surface() const { return surface_; }

  // The picture as PNG bytes, without alpha when it is opaque throughout. No time stamps, so equal drawings give
  // equal bytes.
  std::string png() const;
  // The picture as baseline JPEG bytes, for opaque backdrops where a PNG would be large. libjpeg writes no time
  // stamps either; what shows through a transparent pixel is black.
  std::string jpeg(int quality) const;
  // PNG or JPEG, by the file name's extension.
  std::string encodeFor(const std::string& path) const;

 private:
  int width_;
  int height_;
  _cairo_surface* surface_;
  _cairo* context_;
};

}  // namespace hm::assets
