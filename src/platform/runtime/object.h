// The rules of lifetime that let a handler destroy anything, itself included, without a thought.
//
// Whatever calls back into an Object (a dispatcher, a clock, a timer) holds it as a Watched pointer and so forgets it
// when it dies. Whatever is let go of in the middle of a Turn stays in memory until the outermost turn is over.
#pragma once

#include <memory>
#include <type_traits>

namespace quillane::inline runtime {

/// The base of everything that listens, waits or is animated. It may live in a shared_ptr or as a plain member, and
/// may start listening in its constructor. Only one in a shared_ptr is kept alive while its own handlers run.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// A share in the object, or null if no shared_ptr owns it (yet).
    std::shared_ptr<Object> retain() { return weak_from_this().lock(); }

protected:
    /// Makes every Watched pointer to the object null, as its death would: it stops listening, waiting and animating.
    void leaveWatchers() { presence_.reset(); }

private:
    template <class T>
    friend class Watched;

    std::weak_ptr<const void> presence() const;

    mutable std::shared_ptr<const void> presence_;
};

/// A share in an object that a shared_ptr already owns.
template <class T>
std::shared_ptr<T> share(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

/// A pointer that does not own, and that turns null when its object dies or is disposed of.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T* object) : object_(object) {
        if (object) presence_ = static_cast<const Object*>(object)->presence();
    }

    T* get() const { return presence_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> presence_;
};

/// Marks a stretch in which handlers run: a dispatch, a frame's phase, the delivery of an input. Turns nest.
class Turn {
public:
    Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn();

    /// Lets go of an object once no turn is under way, since a method of it may still be running.
    static void releaseAfterwards(std::shared_ptr<Object> object);
};

} // namespace quillane::inline runtime
