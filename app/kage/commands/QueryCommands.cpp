/*
 * Read-only handlers turn the current scene state into text or JSON answers. Each one finds its
 * object through the context, or goes through the scene manager, then reads a component and passes
 * the value to ValueFormat. None of them asks for a frame, so an answer shows what earlier
 * commands and frames left behind. When an object lacks the component a command needs, the handler
 * throws CommandError instead of answering with an empty value.
 */
#include "app/kage/commands/QueryCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kage {
namespace {

// The object's own Text, an input field's entered text, or the Text of its first child
// that has one (a button's label).
Answer TextOf(DriverContext& context, const CommandArgs& args) {
    GameObject& object = context.Object(args, 0);
    if (auto* text = object.GetComponent<Text>()) return Answer::Ok(ValueFormat::Text(text->text));
    if (auto* field = object.GetComponent<InputField>())
        return Answer::Ok(ValueFormat::Text(field->text()));
    // The search goes one level deep and takes the first match in child order, so a label nested
    // under a grandchild is not found.
    for (const auto& child : object.children()) {
        if (auto* text = child->GetComponent<Text>())
            return Answer::Ok(ValueFormat::Text(text->text));
    }
    throw CommandError(args.Word(0) + " has no text");
}

Answer Active(DriverContext& context, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Bool(context.Object(args, 0).activeInHierarchy()));
}

// The widget's own flag (a disabled widget counts as not interactable); whether it is shown
// is what `active` answers.
Answer Interactable(DriverContext& context, const CommandArgs& args) {
    auto* widget = context.Object(args, 0).GetComponent<Selectable>();
    if (widget == nullptr) throw CommandError(args.Word(0) + " has no widget");
    return Answer::Ok(ValueFormat::Bool(widget->interactable && widget->enabled()));
}

// Shared by fill and sprite, so both report a missing image in the same words. The reference
// points into the live component and must not be kept beyond the command.
Image& ImageOf(DriverContext& context, const CommandArgs& args) {
    auto* image = context.Object(args, 0).GetComponent<Image>();
    if (image == nullptr) throw CommandError(args.Word(0) + " has no image");
    return *image;
}

Answer Fill(DriverContext& context, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Number(ImageOf(context, args).fillAmount()));
}

Answer Sprite(DriverContext& context, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Text(ImageOf(context, args).sprite));
}

Answer SceneName(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    return Answer::Ok(ValueFormat::Text(SceneManager::GetActiveScene().name()));
}

// Builds the JSON of one object and, by recursion, of everything below it. Inactive objects are
// listed with active false; a destroyed child is dropped together with its whole subtree.
// ordered_json keeps the keys in the order written here.
nlohmann::ordered_json Node(const GameObject& object) {
    // Starting from an explicit array makes an object without components answer [], where a
    // default JSON value would print null.
    auto components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) {
        // Every object has a Transform; listing it would only add noise.
        if (dynamic_cast<const Transform*>(component.get()) == nullptr)
            components.push_back(component->TypeName());
    }
    auto children = nlohmann::ordered_json::array();
    for (const auto& child : object.children()) {
        if (!child->destroyed()) children.push_back(Node(*child));
    }
    return {{"name", object.name},
            {"active", object.activeInHierarchy()},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// The shape of the answer depends on OBJ: with it, one node; without it, an array holding the
// roots of every loaded scene, not just the active one.
Answer Tree(DriverContext& context, const CommandArgs& args) {
    if (args.has(0)) return Answer::Ok(ValueFormat::Json(Node(context.Object(args, 0))));
    auto roots = nlohmann::ordered_json::array();
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            // Node filters the children it visits but not the object it is given, so destroyed
            // roots have to be skipped here.
            if (!root->destroyed()) roots.push_back(Node(*root));
        }
    }
    return Answer::Ok(ValueFormat::Json(roots));
}

}  // namespace

void AddQueryCommands(CommandTable& table) {
    table.Add(CommandUsage("text OBJ"), TextOf);
    table.Add(CommandUsage("active OBJ"), Active);
    table.Add(CommandUsage("interactable OBJ"), Interactable);
    table.Add(CommandUsage("fill OBJ"), Fill);
    table.Add(CommandUsage("sprite OBJ"), Sprite);
    table.Add(CommandUsage("scene"), SceneName);
    // The bracketed OBJ is the argument that Tree tests with has(0).
    table.Add(CommandUsage("tree [OBJ]"), Tree);
}

}  // namespace kage
