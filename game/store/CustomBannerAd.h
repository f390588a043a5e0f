#pragma once
// A cross-promotion banner made of scene content: one face per promoted app, a random one
// shown each time the banner is activated. Its button calls DownloadButton with the promoted
// app's package identifier.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class CustomBannerAd : public Behaviour {
  public:

    std::vector<std::string> adsName;  // analytics event name of each promoted app
    std::vector<Ref<GameObject>> ads;  // one banner face per promoted app, same order
    int _value = 0;                    // index of the face now shown

    void OnEnable() override;
    // Reports adsName[_value], opens the app's store page and shows a new random face.
    void DownloadButton(std::string bundleID);

  private:
    void ShowAd();
};

}  // namespace kage
