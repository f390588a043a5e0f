/*
 * Splits a query into names, walks the scenes depth first from their roots and sorts the objects
 * whose path ends in those names into active and inactive ones; the two counts then decide the
 * result. The public functions differ in the scenes they pass and in whether inactive subtrees are
 * walked. Nothing is kept between calls, and a failure comes back as text in the Resolution.
 */
#include "app/kage/ObjectResolver.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {

// "a/b" gives {"a", "b"}. An empty query, a doubled slash or a slash at either end gives an empty
// name, which Search rejects. The views point into the query's characters, so they must not
// outlive it.
std::vector<std::string_view> SplitPath(std::string_view query) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (true) {
        size_t slash = query.find('/', start);
        names.push_back(
            query.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) return names;
        start = slash + 1;
    }
}

// Walks up from the object, comparing the names from the last one back.
bool EndsWith(const GameObject& object, const std::vector<std::string_view>& names) {
    const GameObject* current = &object;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // Running out of parents while names remain is a mismatch: "a/b" does not match a root
        // object called b.
        if (current == nullptr || current->name != *name) return false;
        current = current->parent();
    }
    // Ancestors above the first name are not looked at, which is what makes the query a suffix and
    // not a full path.
    return true;
}

// Two lists, so that a single active match wins over any number of inactive ones.
struct Matches {
    std::vector<GameObject*> active;
    std::vector<GameObject*> inactive;
};

enum class Among { All, Active };

// An object being destroyed takes its children with it, so its subtree is skipped; so is an
// inactive one's when only active objects are looked for.
void Collect(GameObject& object, const std::vector<std::string_view>& names, Among among,
             Matches& matches) {
    if (object.destroyed()) return;
    if (among == Among::Active && !object.activeInHierarchy()) return;
    if (EndsWith(object, names))
        (object.activeInHierarchy() ? matches.active : matches.inactive).push_back(&object);
    // A match does not end the descent: with x/x in a scene, the query "x" finds both the parent
    // and the child.
    for (const auto& child : object.children()) Collect(*child, names, among, matches);
}

// The count is the full one even when the list is cut: 12 matches give "(12 active matches: ", ten
// paths and then ", ...)".
std::string Ambiguous(std::string_view query, const std::vector<GameObject*>& found,
                      const char* kind) {
    std::string error = "ambiguous " + std::string(query) + " (" + std::to_string(found.size()) +
                        " " + kind + " matches: ";
    for (size_t i = 0; i < found.size() && i < ObjectResolver::kListedMatches; ++i) {
        if (i > 0) error += ", ";
        error += found[i]->Path();
    }
    if (found.size() > ObjectResolver::kListedMatches) error += ", ...";
    return error + ")";
}

Resolution Found(GameObject* object) {
    return {object, {}, false};
}
Resolution Failed(std::string error, bool amongActive = false) {
    return {nullptr, std::move(error), amongActive};
}

Resolution Search(std::string_view query, const std::vector<Scene*>& scenes, Among among) {
    auto names = SplitPath(query);
    for (std::string_view name : names) {
        if (name.empty()) return Failed("bad object path " + std::string(query));
    }
    Matches matches;
    for (Scene* scene : scenes) {
        for (const auto& root : scene->roots()) Collect(*root, names, among, matches);
    }
    if (matches.active.size() == 1) return Found(matches.active.front());
    if (matches.active.size() > 1) {
        // Sets the flag that tells this case apart from the other failures; ambiguity among
        // inactive objects leaves it false.
        return Failed(Ambiguous(query, matches.active, "active"), true);
    }
    if (matches.inactive.size() == 1) return Found(matches.inactive.front());
    if (matches.inactive.size() > 1) return Failed(Ambiguous(query, matches.inactive, "inactive"));
    return Failed("no object " + std::string(query));
}

}  // namespace

Resolution ObjectResolver::Resolve(std::string_view query, const std::vector<Scene*>& scenes) {
    return Search(query, scenes, Among::All);
}

Resolution ObjectResolver::Resolve(std::string_view query) {
    return Resolve(query, SceneManager::LoadedScenes());
}

Resolution ObjectResolver::ResolveActive(std::string_view query) {
    // Collect turns back at inactive objects here, so the inactive list stays empty and Search
    // ends in "no object" when nothing active matches.
    return Search(query, SceneManager::LoadedScenes(), Among::Active);
}

}  // namespace kage
