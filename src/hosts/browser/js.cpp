/*
 * Turns a promise into one call of a C++ callback: whenResolved gives the page the address of a
 * heap copy, and resolve takes that back, runs it and frees it.
 */
#include "hosts/browser/js.h"

#include <emscripten/bind.h>

#include <memory>

#include "platform/runtime/runtime.h"

namespace quillane::hosts {

namespace {

using Callback = std::function<void(JsValue)>;

void resolve(std::uintptr_t address, JsValue value) {
    // Takes ownership back, so an address may be resolved only once.
    const std::unique_ptr<Callback> callback(reinterpret_cast<Callback*>(address));
    Runtime::current().guard([&] { (*callback)(value); });
}

} // namespace

EMSCRIPTEN_BINDINGS(promises) {
    emscripten::function("resolve", &resolve);
}

Bytes bytesOf(const JsValue& array) {
    Bytes bytes(array["length"].as<std::size_t>());
    JsValue(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", array);
    return bytes;
}

void whenResolved(const JsValue& promise, Callback callback) {
    const auto address = reinterpret_cast<std::uintptr_t>(new Callback(std::move(callback)));
    // With the address bound, the promise's value becomes the second argument of resolve.
    promise.call<void>("then", JsValue::module_property("resolve").call<JsValue>("bind", JsValue::null(), address));
}

} // namespace quillane::hosts
