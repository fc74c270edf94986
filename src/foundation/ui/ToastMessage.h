#pragma once

#include <string_view>

namespace KorvelAssets::ToastMessage {

/// Shows a short text for a moment, over every screen, in place of any that is still showing.
void Show(std::string_view message);

}  // namespace KorvelAssets::ToastMessage
