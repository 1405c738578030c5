// Passing bytes and answers between the program and the page's scripts (assets/page/).
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <span>

#include "platform/runtime/bytes.h"

namespace quillane::hosts {

using JsValue = emscripten::val;

/// A typed array with a copy of the elements: a view of the program's memory would be void once that has grown.
template <class Element>
JsValue toTypedArray(std::span<const Element> elements) {
    return JsValue(emscripten::typed_memory_view(elements.size(), elements.data())).call<JsValue>("slice");
}

/// Of a Uint8Array.
Bytes bytesOf(const JsValue& array);

/// Calls back with the value of a promise, outside any frame. The page's promises are never rejected.
void whenResolved(const JsValue& promise, std::function<void(JsValue)> callback);

} // namespace quillane::hosts
