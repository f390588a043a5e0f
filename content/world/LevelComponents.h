#pragma once
// The components a level file may put on its trigger volumes and props, by name, with the
// fields each takes. LevelFile checks a level's components and fields against this table
// (an unknown name or field stops the level from loading); LevelBuilder attaches them.
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kage::content {

class LevelComponents {
  public:
    enum class Kind {
        Object,     // the name of an object of the level
        Character,  // the name of a character of the level
        Number,
        Integer,
        Bool,
        Vector,  // three numbers
        Clip,    // {"clip": name, "length": seconds}
        Clips,   // a list of clips
        Objects,    // a list of names of objects of the level
        Templates,  // a list of registered template names
    };
    struct Field {
        std::string_view name;
        Kind kind;
    };

    // A component's fields as the builder hands them over, with object names looked up
    // among the level object's children.
    class Fields {
      public:
        Fields(const nlohmann::json& values, GameObject& level) : values_(values), level_(level) {}
        [[nodiscard]] GameObject* Object(const char* key) const;
        template <class T>
        [[nodiscard]] T Get(const char* key, T fallback) const {
            return values_.contains(key) ? values_.at(key).get<T>() : fallback;
        }
        [[nodiscard]] Vector3 Vec(const char* key, Vector3 fallback) const;
        [[nodiscard]] AudioClip Clip(const char* key) const;
        [[nodiscard]] std::vector<AudioClip> Clips(const char* key) const;
        // The objects of a list of names, in its order.
        [[nodiscard]] std::vector<GameObject*> Objects(const char* key) const;
        [[nodiscard]] std::vector<std::string> Names(const char* key) const;

      private:
        const nlohmann::json& values_;
        GameObject& level_;
    };

    struct Component {
        std::string_view name;
        std::vector<Field> fields;
        void (*attach)(GameObject& object, const Fields& fields);
    };

    // The entry of that component name, or nullptr.
    [[nodiscard]] static const Component* Find(std::string_view name);
    // Every component a level may name, in table order.
    [[nodiscard]] static std::span<const Component> All();
    // What is wrong with `fields` for `component` ("speed (a number)"), or "" when they fit.
    // `exists(kind, name)` says whether the level holds an object or character of that name.
    [[nodiscard]] static std::string Check(
        const Component& component, const nlohmann::json& fields,
        const std::function<bool(Kind, const std::string&)>& exists);
};

}  // namespace kage::content
