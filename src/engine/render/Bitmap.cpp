/*
 * Converts pictures between PNG bytes and rows of four-byte pixels, and changes them in integer
 * arithmetic for drawing. Halved averages colours directly, so its input has to be premultiplied,
 * or the hidden colour of transparent pixels would bleed into the result.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
  int width = 0, height = 0;
  // Asking for sizeof(Pixel) channels makes stb expand every picture to RGBA, whatever the file
  // stores, so the rows can be copied straight into `pixels`.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &width, &height, nullptr, sizeof(Pixel));
  if (!decoded) throw std::runtime_error("it is not a readable picture");
  Bitmap bitmap(width, height);
  std::memcpy(static_cast<void*>(bitmap.pixels.data()), decoded, bitmap.pixels.size() * sizeof(Pixel));
  stbi_image_free(decoded);
  return bitmap;
}

std::string Bitmap::ToPng() const {
  std::string png;
  if (pixels.empty()) return png;
  const auto append = [](void* text, void* bytes, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
  };
  stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0);
  return png;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255, which gives 100.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Unpremultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // Alpha 0 would divide by zero and has no colour to recover; at 255 nothing changes.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // The way back is not exact: 100 at alpha 128 gives 199, where 200 went in. The limit catches
    // colours that exceed their alpha, which would otherwise wrap around in a byte.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
  const int lastX = bitmap.width - 1, lastY = bitmap.height - 1;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // In a picture one pixel wide, both columns are the same one, read twice. With an odd width
      // such as 3, the half is 1 wide and reads columns 0 and 1.
      const int left = std::min(2 * x, lastX), right = std::min(2 * x + 1, lastX);
      const int top = std::min(2 * y, lastY), bottom = std::min(2 * y + 1, lastY);
      const Pixel corners[] = {bitmap.At(left, top), bitmap.At(right, top), bitmap.At(left, bottom),
                               bitmap.At(right, bottom)};
      const auto mean = [&](uint8_t Pixel::*channel) {
        // Starting at 2 rounds the quarter to the nearest: 0, 0, 1 and 1 give 4 / 4 = 1.
        int sum = 2;
        for (const Pixel& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace Engine
