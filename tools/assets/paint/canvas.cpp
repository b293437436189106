#include "assets/paint/canvas.h"

#include <cairo.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <cstdio>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace hm::assets {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(context_);
  cairo_surface_destroy(surface_);
}

std::string Canvas::png() const {
  cairo_surface_flush(surface_);
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface_,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string Canvas::jpeg(int quality) const {
  cairo_surface_flush(surface_);
  const unsigned char* pixels = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);

  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&compressor, &buffer, &size);
  compressor.image_width = static_cast<JDIMENSION>(width_);
  compressor.image_height = static_cast<JDIMENSION>(height_);
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, quality, TRUE);
  jpeg_start_compress(&compressor, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width_) * 3);
  while (compressor.next_scanline < compressor.image_height) {
    // Cairo keeps each pixel as one premultiplied word of alpha, red, green and blue; the backdrops are opaque.
    const auto* source = reinterpret_cast<const std::uint32_t*>(pixels + compressor.next_scanline * stride);
    for (int x = 0; x < width_; ++x) {
      row[x * 3] = static_cast<unsigned char>((source[x] >> 16) & 255);
      row[x * 3 + 1] = static_cast<unsigned char>((source[x] >> 8) & 255);
      row[x * 3 + 2] = static_cast<unsigned char>(source[x] & 255);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&compressor, rows, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string Canvas::encodeFor(const std::string& path) const { return path.ends_with(".jpg") ? jpeg(90) : png(); }

}  // namespace hm::assets
