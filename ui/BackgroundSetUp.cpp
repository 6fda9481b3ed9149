#include "BackgroundSetUp.h"

#include <fontconfig/fontconfig.h>

namespace gx5 {

std::thread StartBackgroundSetUp() {
    // Qt later asks fontconfig for the same configuration, which is then already loaded.
    return std::thread([] { FcInit(); });
}

} // namespace gx5
