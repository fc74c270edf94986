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

}  // namespace Engine
