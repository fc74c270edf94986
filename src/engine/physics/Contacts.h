#pragma once

namespace Engine {

/// Sweeps the colliders that have changed since the last call, and tells the components of what began, lasts and ended.
void ReportContacts();

}  // namespace Engine
