#pragma once
// The machine's reachability, read at each call from the kernel's files: the IPv4 default
// route of lowest metric in <proc>/net/route whose interface is up in
// <sys>/class/net/<interface>/operstate. Through a mobile-broadband interface (wwan*, wwp*,
// rmnet*, ppp*) that is the carrier network, through any other the local area network; no
// usable default route is NotReachable.
#include <filesystem>

#include "platform/net/ReachabilityProvider.h"

namespace kage::platform {

class SystemReachability final : public ReachabilityProvider {
  public:
    // Tests point the roots at fixture folders.
    explicit SystemReachability(std::filesystem::path procRoot = "/proc",
                                std::filesystem::path sysRoot = "/sys");

    [[nodiscard]] NetworkReachability Current() override;

  private:
    [[nodiscard]] bool InterfaceIsUp(const std::string& name) const;

    std::filesystem::path procRoot_;
    std::filesystem::path sysRoot_;
};

}  // namespace kage::platform
