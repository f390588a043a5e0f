/*
 * Builds a hidden popup window with an empty message label and an OK button, and hands back the
 * InfoDialoge that holds the label.
 */
#include "content/ui/InfoPopupBuilder.h"

#include "content/ui/Widgets.h"

namespace kage::content {

InfoDialoge& BuildInfoPopup(GameObject& parent, std::string name, std::string okName,
                            std::function<void()> onOk) {
    GameObject& window = MakePopup(parent, std::move(name), {340, 200, 600, 320}, "Information");
    // The component and the hiding belong to the window's parent, the popup's outer object.
    GameObject& popup = *window.parent();
    popup.SetActive(false);
    auto& info = popup.AddComponent<InfoDialoge>();
    info.infoText = Label(window, "infoText", {40, 84, 520, 120}, "", 30);
    LocalizeCaption(MakeButton(window, std::move(okName), {170, 224, 260, 72}, "OK", std::move(onOk))
                        .gameObject());
    return info;
}

}  // namespace kage::content
