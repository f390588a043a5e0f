#pragma once
// The source of the device's reachability: the machine's own (SystemReachability) or one
// fixed by --network or the driver (FixedReachability). Asked from the main thread.
#include "platform/net/NetworkReachability.h"

namespace kage::platform {

class ReachabilityProvider {
  public:
    virtual ~ReachabilityProvider() = default;
    [[nodiscard]] virtual NetworkReachability Current() = 0;
};

}  // namespace kage::platform
