#pragma once

#include <string>
#include <string_view>

/// Texts as digests, Base64 and escapes. What is not well-formed UTF-8 or UTF-16 becomes U+FFFD.
namespace Korvel::Util {
inline namespace ExtensionMethod {

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);

/// The padded Base64 of the text's UTF-16LE bytes.
std::string EncodeToBase64(std::string_view txt);
/// The inverse; white space is passed over. Throws `std::invalid_argument` for what is not Base64.
std::string DecodeFromBase64(std::string_view base64);

/// The text after a trip through UTF-16.
std::string Unicode(std::string_view o);
/// Printable ASCII as it is, and every other UTF-16 unit as a backslash, "u" and four hexadecimal digits.
std::string UTF8(std::string_view str);

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
