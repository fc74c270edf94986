/*
 * Formats an ad's details as one line, with the network's own placement in brackets.
 */
#include "sdk/AdMediation.h"

#include <fmt/core.h>

namespace Sdk {

std::string AdInfo::ToText() const {
  return fmt::format("[AdInfo unit: {}, format: {}, network: {} ({}), placement: {}, revenue: {}]", adUnitId, format,
                     networkName, networkPlacement, placement, revenue);
}

}  // namespace Sdk
