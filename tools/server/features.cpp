#include "tools/server/features.h"

namespace bxxl::practice {

void addFeatures([[maybe_unused]] Server& server) {
    // One line a feature.
}

}  // namespace bxxl::practice
