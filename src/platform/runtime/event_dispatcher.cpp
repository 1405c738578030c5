#include "platform/runtime/event_dispatcher.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillane::inline runtime {

namespace {

/// Numbers the listeners in the order of attaching, which lets a dispatch tell those that came after it began.
std::uint64_t nextSerial = 0;

} // namespace

struct EventDispatcher::Listener {
    const AnyEventType* type;
    Watched<Object> owner; // null once detached
    Key key;
    std::function<void(Event&)> handler;
    std::uint64_t serial;

    bool matches(const AnyEventType* wantedType, const Object* wantedOwner, const Key* wantedKey) const {
        return owner && (!wantedType || type == wantedType) && (!wantedOwner || owner.get() == wantedOwner) &&
               (!wantedKey || key == *wantedKey);
    }
};

/// Shared with running dispatches, so that it outlives a dispatcher that dies in one of its own handlers.
class EventDispatcher::Listeners {
public:
    bool has(const AnyEventType* type, const Object* owner, const Key* key) const {
        return std::any_of(all_.begin(), all_.end(), [&](const auto& each) { return each->matches(type, owner, key); });
    }

    void add(Listener listener) {
        sweep();
        all_.push_back(std::make_unique<Listener>(std::move(listener)));
    }

    void remove(const AnyEventType* type, const Object* owner, const Key* key) {
        for (const auto& listener : all_) {
            if (listener->matches(type, owner, key)) listener->owner = nullptr;
        }
        sweep();
    }

    void notify(Event& event, std::uint64_t firstLateSerial) {
        const Reading reading(*this);
        // By index, because a handler may attach more.
        for (std::size_t i = 0; i < all_.size() && !event.isStoppedAtOnce_; ++i) {
            const Listener& listener = *all_[i];
            if (listener.type != event.type_ || !listener.owner || listener.serial >= firstLateSerial) continue;
            const auto ownerKeptAlive = listener.owner->retain();
            listener.handler(event);
        }
    }

private:
    struct Reading {
        explicit Reading(Listeners& read) : list(read) { ++list.readers_; }
        ~Reading() {
            if (--list.readers_ == 0 && list.isSweepDue_) list.sweep();
        }
        Listeners& list;
    };

    /// Waits for the dispatches that are reading the list.
    void sweep() {
        isSweepDue_ = readers_ > 0;
        if (!isSweepDue_) std::erase_if(all_, [](const auto& listener) { return !listener->owner; });
    }

    std::vector<std::unique_ptr<Listener>> all_;
    int readers_ = 0;
    bool isSweepDue_ = false;
};

/// The stops of one dispatch. Nested dispatches share one stack, so that sending an event allocates nothing.
class EventDispatcher::Path {
public:
    Path(EventDispatcher& target, bool bubbles) : first_(stack.size()) {
        for (EventDispatcher* next = &target; next; next = bubbles ? next->bubblesTo() : nullptr) {
            stack.push_back({next, next->retain(), next->listeners_});
        }
    }

    ~Path() {
        while (stack.size() > first_) {
            const Stop last = std::move(stack.back());
            stack.pop_back();
        }
    }

    void carry(Event& event) const {
        const std::uint64_t firstLateSerial = nextSerial;
        for (std::size_t i = first_; i < stack.size() && !event.isStopped_; ++i) {
            event.currentTarget_ = stack[i].dispatcher;
            if (Listeners* listeners = stack[i].listeners.get()) listeners->notify(event, firstLateSerial);
        }
    }

private:
    struct Stop {
        EventDispatcher* dispatcher;
        std::shared_ptr<Object> keptAlive;
        std::shared_ptr<Listeners> listeners;
    };

    static inline std::vector<Stop> stack;
    std::size_t first_;
};

EventDispatcher::~EventDispatcher() {
    removeListeners();
}

bool EventDispatcher::hasListener(const AnyEventType& type) const {
    return listeners_ && listeners_->has(&type, nullptr, nullptr);
}

void EventDispatcher::dispatch(Event& event) {
    if (!listeners_ && !event.bubbles_) return;
    const Turn turn;
    event.target_ = this;
    Path(*this, event.bubbles_).carry(event);
}

void EventDispatcher::attach(const AnyEventType& type, Object* owner, const Key& key,
                             std::function<void(Event&)> handler) {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    if (key.receiver && listeners_->has(&type, owner, &key)) return;
    listeners_->add({&type, owner, key, std::move(handler), nextSerial++});
}

void EventDispatcher::detach(const AnyEventType* type, const Object* owner, const Key* key) {
    if (listeners_) listeners_->remove(type, owner, key);
}

} // namespace quillane::inline runtime
