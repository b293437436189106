#include "assets/paint/canvas.h"

#include <cairo.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <png.h>
#include <cstdio>

#include <csetjmp>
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
  const unsigned char* pixels = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Cairo keeps each pixel as one premultiplied word of alpha, red, green and blue.
  const auto word = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x]; };
  bool opaque = true;
  for (int y = 0; y < height_ && opaque; ++y) {
    for (int x = 0; x < width_ && opaque; ++x) opaque = word(x, y) >> 24 == 255;
  }
  const int channels = opaque ? 3 : 4;

  // Everything with a destructor is made before the writer can jump back here on an error.
  std::string bytes;
  std::vector<unsigned char> row(static_cast<std::size_t>(width_) * channels);
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  if (!writer || !info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return {};
  }
  png_set_write_fn(
      writer, &bytes,
      [](png_structp to, png_bytep data, png_size_t length) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Each row as the difference from the pixel on its left: about as small as choosing a filter for every row, and
  // much quicker for the game to decode than the filters that look at the row above.
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(writer, info);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t pixel = word(x, y);
      const unsigned alpha = pixel >> 24;
      unsigned char* out = &row[static_cast<std::size_t>(x) * channels];
      for (int k = 0; k < 3; ++k) {
        const unsigned colour = (pixel >> (16 - 8 * k)) & 255;
        // Colour without alpha, rounded to the nearest; a transparent pixel is black.
        out[k] = static_cast<unsigned char>(alpha == 0 ? 0 : (colour * 255 + alpha / 2) / alpha);
      }
      if (!opaque) out[3] = static_cast<unsigned char>(alpha);
    }
    png_write_row(writer, row.data());
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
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
