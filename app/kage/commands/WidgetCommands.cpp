/*
 * Operates UI controls by calling their methods directly, without pointer events or screen
 * positions. Each handler finds the object, picks the component, checks that a player could use it
 * and then changes it, so a failed check leaves the control as it was. Tap tries several kinds of
 * control in turn, while the other commands share one typed lookup. No handler asks for frames, so
 * effects that need one appear once a later command runs some.
 */
#include "app/kage/commands/WidgetCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "packages/touch/TouchButton.h"

namespace kage {
namespace {

// A player can operate only a shown, interactable widget; the driver holds scripts to that.
void CheckOperable(const GameObject& object, const Selectable& widget, const std::string& query) {
    // Visibility is tested first, so a widget that is both hidden and disabled is reported as
    // hidden.
    if (!object.activeInHierarchy()) throw CommandError(query + " is hidden");
    if (!widget.IsInteractable()) throw CommandError(query + " is not interactable");
}

// T must be usable as a Selectable, because CheckOperable takes one; `kind` serves the error text
// alone. The returned reference has already passed the check.
template <class T>
T& Operable(DriverContext& context, const CommandArgs& args, const char* kind) {
    GameObject& object = context.Object(args, 0);
    T* widget = object.GetComponent<T>();
    if (widget == nullptr) throw CommandError(args.Word(0) + " has no " + kind);
    CheckOperable(object, *widget, args.Word(0));
    return *widget;
}

// Presses the object's button, or flips its toggle, as a touch on it would.
Answer Tap(DriverContext& context, const CommandArgs& args) {
    GameObject& object = context.Object(args, 0);
    // The order decides for an object with several controls: a Button wins over a Toggle, and both
    // win over a TouchButton.
    if (auto* button = object.GetComponent<Button>()) {
        CheckOperable(object, *button, args.Word(0));
        button->Press();
        return Answer::Ok();
    }
    if (auto* toggle = object.GetComponent<Toggle>()) {
        CheckOperable(object, *toggle, args.Word(0));
        toggle->SetIsOn(!toggle->isOn());
        return Answer::Ok();
    }
    // A touch control is pressed and let go again at once, as a quick finger would.
    if (auto* touch = object.GetComponent<TouchButton>()) {
        // For a touch control visibility is the whole check; IsInteractable is not asked.
        if (!object.activeInHierarchy()) throw CommandError(args.Word(0) + " is hidden");
        touch->Press();
        touch->Release();
        return Answer::Ok();
    }
    throw CommandError(args.Word(0) + " has no button");
}

Answer Type(DriverContext& context, const CommandArgs& args) {
    auto& field = Operable<InputField>(context, args, "input field");
    // The text is set before the edit ends, so whatever reacts to the end of the edit finds the
    // new text in the field.
    field.SetText(args.Rest(1));
    field.EndEdit();
    return Answer::Ok();
}

Answer Slide(DriverContext& context, const CommandArgs& args) {
    auto& slider = Operable<Slider>(context, args, "slider");
    // The value goes to the slider as given; this command applies no limits of its own.
    slider.SetValue(args.Float(1));
    return Answer::Ok();
}

Answer SetToggle(DriverContext& context, const CommandArgs& args) {
    auto& toggle = Operable<Toggle>(context, args, "toggle");
    // The usage string lists on before off, so choice 0 means on. Swapping the two words there
    // would invert the command.
    toggle.SetIsOn(args.Choice(1) == 0);
    return Answer::Ok();
}

Answer Select(DriverContext& context, const CommandArgs& args) {
    auto& dropdown = Operable<Dropdown>(context, args, "dropdown");
    auto count = static_cast<long long>(dropdown.options.size());
    // An empty list would make the upper limit -1, so it gets its own error. With three options
    // INDEX may be 0 to 2.
    if (count == 0) throw CommandError(args.Word(0) + " has no options");
    dropdown.SetValue(static_cast<int>(args.Integer(1, 0, count - 1)));
    return Answer::Ok();
}

}  // namespace

void AddWidgetCommands(CommandTable& table) {
    table.Add(CommandUsage("tap OBJ"), Tap);
    // The extra flag belongs to TEXT, which Type reads through Rest(1) instead of as a single
    // word.
    table.Add(CommandUsage("type OBJ TEXT", true), Type);
    table.Add(CommandUsage("slide OBJ VALUE"), Slide);
    table.Add(CommandUsage("toggle OBJ on|off"), SetToggle);
    table.Add(CommandUsage("select OBJ INDEX"), Select);
}

}  // namespace kage
