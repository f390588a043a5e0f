/*
 * Passes the start and end of a contact on to the behaviours of the objects involved, as trigger
 * or collision calls. Enter tells one side at a time, while Exit tells just the sides marked as
 * having heard the enter. Both go through Raise, which picks self and other, and RaiseOn, which
 * calls the listeners one by one.
 */
#include "engine/physics/ContactEvents.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace kage {
namespace {

enum class Phase { Enter, Exit };

void Deliver(Behaviour& receiver, Collider& other, const Contact& contact, bool flip, Phase phase) {
    if (contact.trigger) {
        if (phase == Phase::Enter) {
            receiver.OnTriggerEnter(other);
        } else {
            receiver.OnTriggerExit(other);
        }
        return;
    }
    // The contact's normal points from b to a, which suits a listener on side A; side B gets it
    // reversed, so that it always points from the other collider towards the listener's own.
    Collision collision{&other, &other.gameObject(), contact.point,
                        flip ? -contact.normal : contact.normal};
    if (phase == Phase::Enter) {
        receiver.OnCollisionEnter(collision);
    } else {
        receiver.OnCollisionExit(collision);
    }
}

// Every behaviour of self's object hears about `other`. The list is taken first and each
// entry re-checked: a listener may destroy components, objects or the contact itself.
void RaiseOn(const Ref<Collider>& self, const Ref<Collider>& other, const Contact& contact,
             bool flip, Phase phase, const std::function<bool()>& live) {
    Collider* owner = self.get();
    if (owner == nullptr) return;
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : owner->gameObject().components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    }
    for (const auto& ref : receivers) {
        Behaviour* receiver = ref.get();
        Collider* partner = other.get();
        // Checked before each call, as the last listener may have ended the contact: then nobody
        // further is told. A receiver that is gone is merely skipped.
        if (partner == nullptr || !live()) return;
        if (receiver == nullptr) continue;
        // Caught for each receiver, so that one that throws does not keep the rest from hearing.
        try {
            Deliver(*receiver, *partner, contact, flip, phase);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a contact event: ") + e.what());
        }
    }
}

void Raise(const Contact& contact, ContactSide side, Phase phase,
           const std::function<bool()>& live) {
    if (side == ContactSide::A) {
        RaiseOn(contact.a, contact.b, contact, false, phase, live);
    } else {
        RaiseOn(contact.b, contact.a, contact, true, phase, live);
    }
}

}  // namespace

void ContactEvents::Enter(const Contact& contact, ContactSide side,
                          const std::function<bool()>& stillTouching) {
    Raise(contact, side, Phase::Enter, stillTouching);
}

void ContactEvents::Exit(const Contact& contact) {
    // An exit reports a contact that is over, so there is no touching left to check between
    // listeners.
    auto always = [] { return true; };
    if (contact.heardA) Raise(contact, ContactSide::A, Phase::Exit, always);
    if (contact.heardB) Raise(contact, ContactSide::B, Phase::Exit, always);
}

}  // namespace kage
