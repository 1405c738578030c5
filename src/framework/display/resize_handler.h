// Remembers the size of the virtual stage and hands every new one to the registered objects.
#pragma once

#include "framework/interfaces/i_resizable.h"
#include "platform/runtime/object.h"

namespace quillane::framework {

class ResizeHandler final {
public:
    /// Throws an IllegalOperationError: the class is static.
    ResizeHandler();

    /// Registers the object, once, after those that are registered already. One that dies leaves by itself.
    template <class T>
    static void add(T* object) {
        add(object, object);
    }
    static void remove(const IResizable* object);

    static void doResize(int newWidth, int newHeight);

    /// 0 before the first `doResize`.
    static int screenWidth();
    static int screenHeight();

private:
    static void add(Object* object, IResizable* resizable);
};

} // namespace quillane::framework
