#include "engine/render/Animator.h"

namespace kage {
namespace {

template <class T>
void Put(std::map<std::string, T, std::less<>>& table, std::string_view name, T value) {
    if (auto it = table.find(name); it != table.end()) {
        it->second = value;
    } else {
        table.emplace(std::string(name), value);
    }
}

template <class T>
T Read(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? T{} : it->second;
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Put(bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name);
}
void Animator::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name);
}
void Animator::SetInteger(std::string_view name, int value) {
    Put(integers_, name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(integers_, name);
}

void Animator::SetTrigger(std::string_view name) {
    Put(triggers_, name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    Put(triggers_, name, false);
}
bool Animator::GetTrigger(std::string_view name) const {
    return Read(triggers_, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    bool set = GetTrigger(name);
    ResetTrigger(name);
    return set;
}

}  // namespace kage
