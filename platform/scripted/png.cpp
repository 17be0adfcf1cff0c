/*
 * Saves rendered RGB pixels through libpng as 8-bit colour images without interlacing. The two
 * screenshot functions render the machine's screen first and pass on the size that belongs to that
 * rendering.
 */
#include "platform/scripted/png.h"

#include <png.h>

#include <cstdio>

#include "platform/machine.h"
#include "platform/rgb_image.h"

namespace platform::scripted {

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgb, int width, int height) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back to here, which clears ok, skips the writing and goes
  // on to the clean-up.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3);
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so that the file is closed even after an error; its result counts because
  // buffered bytes may be written only then.
  return std::fclose(f) == 0 && ok;
}

bool writeScreenPng(const std::string& path, const Machine& machine, bool withPointer) {
  return writePng(path, renderRgb(machine.screen, withPointer ? &machine.mouse : nullptr), kScreenWidth, kScreenHeight);
}

bool writeTextScreenPng(const std::string& path, const Machine& machine) {
  return writePng(path, renderTextRgb(machine.text, machine.screen), kScreenWidth, kTextImageHeight);
}

}  // namespace platform::scripted
