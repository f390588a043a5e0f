#pragma once
// Gives the text label on its object a chosen font each time the object is shown, for labels
// whose language needs another font than their script would pick.
#include <string>

#include "engine/core/Behaviour.h"

namespace kage {

class FontFix : public Behaviour {
public:
    std::string theFont;  // a font family (FontLibrary::kFamilies)

    void OnEnable() override;
};

}  // namespace kage
