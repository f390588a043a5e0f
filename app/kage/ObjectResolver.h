#pragma once
// Finds the scene object a driver argument names. The argument is a name or a '/'-separated
// path suffix ("gearSelection/lockImage"): an object matches when its path from its scene's
// root ends with those names, whole names only. Active objects (in the hierarchy) come
// first: one active match is the object, several are ambiguous. With no active match, one
// inactive match is the object and several are ambiguous. Objects waiting to be destroyed
// never match.
#include <string>
#include <string_view>
#include <vector>

namespace kage {

class GameObject;
class Scene;

struct Resolution {
    GameObject* object = nullptr;  // valid until the next frame; nullptr when `error` is set
    std::string error;             // "no object OBJ", "ambiguous OBJ (2 active matches: a/x, b/x)"
    bool ambiguousAmongActive = false;
};

class ObjectResolver {
  public:
    // Searches `scenes` in order (the driver passes the active scene, then the persistent one).
    [[nodiscard]] static Resolution Resolve(std::string_view query,
                                            const std::vector<Scene*>& scenes);
    // Searches every loaded scene.
    [[nodiscard]] static Resolution Resolve(std::string_view query);
    // The same among active objects only: the object when exactly one active object matches
    // (an inactive match gives "no object"). Skips inactive subtrees, so it suits a wait that
    // asks every frame.
    [[nodiscard]] static Resolution ResolveActive(std::string_view query);

    // Paths listed in an ambiguity error; more are summarised as "...".
    static constexpr size_t kListedMatches = 10;
};

}  // namespace kage
