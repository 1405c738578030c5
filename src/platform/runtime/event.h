// Events and their typed constants. An event class declares its types as constants of its own:
//
//     struct CollisionEvent : Event {
//         static constexpr EventType<CollisionEvent> HIT_OBSTACLE{"hitObstacle"};
//         CollisionEvent(const EventType<CollisionEvent>& type, Point at) : Event(type, true), point(at) {}
//         Point point;
//     };
#pragma once

#include <string_view>

namespace quillane::inline runtime {

class EventDispatcher;

/// A type is known by its address, so two classes may use the same name without hearing each other's events.
struct AnyEventType {
    constexpr explicit AnyEventType(std::string_view typeName) : name(typeName) {}
    AnyEventType(const AnyEventType&) = delete;

    std::string_view name;
};

/// A type whose events are of the class E.
template <class E>
struct EventType : AnyEventType {
    using AnyEventType::AnyEventType;
};

class Event {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> TRIGGERED{"triggered"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> CLOSE{"close"};

    explicit Event(const EventType<Event>& type, bool bubbles = false) : type_(&type), bubbles_(bubbles) {}

    const AnyEventType& type() const { return *type_; }
    bool bubbles() const { return bubbles_; }

    /// The dispatcher that the event was sent on, and the one whose listener is running.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The remaining listeners of this dispatcher still hear the event; those further up do not.
    void stopPropagation() { isStopped_ = true; }
    /// No further listener hears the event.
    void stopImmediatePropagation() { isStopped_ = isStoppedAtOnce_ = true; }

protected:
    template <class E>
    explicit Event(const EventType<E>& type, bool bubbles = false) : type_(&type), bubbles_(bubbles) {}

private:
    friend class EventDispatcher;

    const AnyEventType* type_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool bubbles_;
    bool isStopped_ = false;
    bool isStoppedAtOnce_ = false;
};

} // namespace quillane::inline runtime
