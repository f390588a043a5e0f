/*
 * Holds a compile-time table with one row per key and searches it from the top. Control rows fill
 * in names and leave the axis empty, Move rows do the reverse, and DeviceInput tells the two apart
 * by whether the axis is empty.
 */
#include "packages/touch/KeyBindings.h"

#include <algorithm>

#include "packages/touch/TouchAxes.h"

namespace kage {
namespace {

using Names = std::array<std::string_view, 4>;

// Names not given stay empty; they match nothing, as TouchControls::Find passes over nameless
// objects.
constexpr KeyBinding Control(KeyCode key, Names names) {
    return {key, names, {}, 0};
}
constexpr KeyBinding Move(KeyCode key, std::string_view axis, float value) {
    return {key, {}, axis, value};
}

// Keep a key to one row, since Find stops at the first. The order of names within a row ranks
// nothing: the control on top wins.
constexpr auto kBindings = std::to_array<KeyBinding>({
    Move(KeyCode::W, TouchAxes::kVertical, 1),
    Move(KeyCode::S, TouchAxes::kVertical, -1),
    Move(KeyCode::A, TouchAxes::kHorizontal, -1),
    Move(KeyCode::D, TouchAxes::kHorizontal, 1),
    Move(KeyCode::UpArrow, TouchAxes::kVertical, 1),
    Move(KeyCode::DownArrow, TouchAxes::kVertical, -1),
    Move(KeyCode::LeftArrow, TouchAxes::kHorizontal, -1),
    Move(KeyCode::RightArrow, TouchAxes::kHorizontal, 1),
    Control(KeyCode::Mouse0, {"combatButton"}),
    Control(KeyCode::Mouse1, {"combatButton2"}),
    Control(KeyCode::Space, {"jumpButton"}),
    Control(KeyCode::C, {"crouchButton"}),
    Control(KeyCode::Tab, {"autoLockOnButton"}),
    Control(KeyCode::E, {"actionButton"}),
    Control(KeyCode::H, {"healthKitButton"}),
    Control(KeyCode::Alpha1, {"EquipWeapon_UnArmed"}),
    Control(KeyCode::Alpha2, {"EquipWeapon_Axe"}),
    Control(KeyCode::Alpha3, {"EquipWeapon_Club"}),
    Control(KeyCode::Alpha4, {"EquipWeapon_Mace"}),
    Control(KeyCode::Alpha5, {"EquipWeapon_Sword"}),
    Control(KeyCode::Alpha6, {"EquipWeapon_Hammer"}),
    Control(KeyCode::Alpha7, {"EquipWeapon_Bow"}),
    Control(KeyCode::Escape,
            {"OnClick_ResumeGame", "OnClick_PauseMenu", "OnClick_HandleBackMenu", "exitButton"}),
});

}  // namespace

std::span<const KeyBinding> KeyBindings::All() {
    return kBindings;
}

// The pointer leads into the static table, so it stays valid for the whole run.
const KeyBinding* KeyBindings::Find(KeyCode key) {
    auto it = std::ranges::find(kBindings, key, &KeyBinding::key);
    return it == kBindings.end() ? nullptr : &*it;
}

}  // namespace kage
