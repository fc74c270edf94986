#include "playtest/AdViewer.h"

namespace Playtest {

void AdViewer::SetMode(Mode mode) { _mode = mode; }

void AdViewer::Act() {}

}  // namespace Playtest
