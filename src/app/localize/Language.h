#pragma once

namespace Korvel {

/// The numbers are what the preference store holds. Those between the named ones are languages without a translation.
enum class ELanguage {
  Arabic = 1,
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

}  // namespace Korvel
