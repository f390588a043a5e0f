#pragma once
// Event<Args...>: a multicast list of listeners. Add returns a token for Remove. Invoking while
// listeners are added or removed is safe: the invoke sees the listeners present when it
// started, minus any removed meanwhile (a listener removed during the invoke is not called).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kage {

using ListenerToken = uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken Add(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(listener), true});
        entries_.push_back(entry);
        return entry->token;
    }

    // Removes one listener; an unknown or zero token is ignored.
    void Remove(ListenerToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->alive = false;
                entries_.erase(it);
                return;
            }
        }
    }

    void RemoveAll() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }

    [[nodiscard]] bool HasListeners() const { return !entries_.empty(); }
    [[nodiscard]] size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->alive) e->listener(args...);
        }
    }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerToken lastToken_ = 0;
};

}  // namespace kage
