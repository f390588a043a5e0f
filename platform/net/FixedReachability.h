#pragma once
// Reachability that is whatever it was last set to; for --network, the driver and tests.
#include <atomic>

#include "platform/net/ReachabilityProvider.h"

namespace kage::platform {

class FixedReachability final : public ReachabilityProvider {
  public:
    explicit FixedReachability(NetworkReachability value) : value_(value) {}

    [[nodiscard]] NetworkReachability Current() override { return value_.load(); }
    void Set(NetworkReachability value) { value_.store(value); }

  private:
    std::atomic<NetworkReachability> value_;
};

}  // namespace kage::platform
