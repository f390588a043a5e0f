#pragma once
// Text holder of the information popup. Callers open the popup first, then set the message.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class InfoDialoge : public Behaviour {
  public:
    Ref<Text> infoText;

    void ShowInformation(std::string msg);
};

}  // namespace kage
