// Sends events to listeners, in the order in which they were attached.
//
// A listener is an object and one of its member functions, which takes the event (or a base of it) or nothing. It goes
// away with its object. One attached during a dispatch does not hear that event; one detached during it is skipped.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/runtime/event.h"
#include "platform/runtime/object.h"

namespace quillane::inline runtime {

class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    /// Attaching the same pair twice leaves one.
    template <class E, class T, class C, class Method>
    void listen(const EventType<E>& type, T* object, Method C::*method) {
        C* receiver = object;
        attach(type, object, keyOf(receiver, method), [receiver, method]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<Method C::*, C*, E&>) {
                (receiver->*method)(static_cast<E&>(event));
            } else {
                (receiver->*method)();
            }
        });
    }

    /// Attaches a lambda for as long as its owner lives. Every call attaches one more.
    template <class E, class Handler>
    std::enable_if_t<!std::is_member_pointer_v<Handler>> listen(const EventType<E>& type, Object* owner,
                                                                Handler handler) {
        attach(type, owner, Key{}, [handler]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_invocable_v<Handler&, E&>) {
                handler(static_cast<E&>(event));
            } else {
                handler();
            }
        });
    }

    /// Detaching an absent pair does nothing.
    template <class T, class C, class Method>
    void unlisten(const AnyEventType& type, T* object, Method C::*method) {
        const Key key = keyOf(static_cast<C*>(object), method);
        detach(&type, object, &key);
    }

    /// Detaches all of one owner's listeners of a type, lambdas included.
    void unlisten(const AnyEventType& type, const Object* owner) { detach(&type, owner, nullptr); }

    /// Attaches or detaches, for code that switches a set of listeners both ways.
    template <class E, class T, class C, class Method>
    void listenIf(bool wanted, const EventType<E>& type, T* object, Method C::*method) {
        wanted ? listen(type, object, method) : unlisten(type, object, method);
    }

    void removeListeners(const AnyEventType& type) { detach(&type, nullptr, nullptr); }
    void removeListeners() { detach(nullptr, nullptr, nullptr); }
    bool hasListener(const AnyEventType& type) const;

    /// The target and, for a bubbling event, its path upward are fixed and kept alive until the dispatch ends.
    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }
    void dispatch(const EventType<Event>& type, bool bubbles = false) { dispatch(Event(type, bubbles)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubblesTo() const { return nullptr; }

private:
    struct Listener;
    class Listeners;
    class Path;

    /// What tells one member function of one object from another. A lambda has no receiver.
    struct Key {
        const void* receiver = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        bool operator==(const Key&) const = default;
    };

    template <class C, class Method>
    static Key keyOf(C* receiver, Method C::*method) {
        Key key{receiver};
        static_assert(sizeof method <= sizeof key.method);
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }

    void attach(const AnyEventType& type, Object* owner, const Key& key, std::function<void(Event&)> handler);
    /// A null argument matches any.
    void detach(const AnyEventType* type, const Object* owner, const Key* key);

    std::shared_ptr<Listeners> listeners_;
};

} // namespace quillane::inline runtime
