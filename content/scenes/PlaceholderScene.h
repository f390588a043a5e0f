#pragma once
// The scene the game starts in until the boot scene exists: a title, a line saying what comes
// next and a quit button, on the 1280x720 canvas.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

class PlaceholderScene {
  public:
    static constexpr std::string_view kName = "Placeholder";

    static void Build(Scene& scene);
};

}  // namespace kage::content
