// The edition that is being built. Write a difference where it happens, with `if constexpr` or `byEdition`.
#pragma once

namespace quillane {

enum class Edition { WEB, MOBILE };

#if defined(QUILLANE_EDITION_WEB)
constexpr Edition EDITION = Edition::WEB;
#elif defined(QUILLANE_EDITION_MOBILE)
constexpr Edition EDITION = Edition::MOBILE;
#else
#error "The platform layer is compiled once and knows no edition"
#endif

constexpr bool IS_WEB = EDITION == Edition::WEB;
constexpr bool IS_MOBILE = EDITION == Edition::MOBILE;

template <class T>
constexpr T byEdition(T web, T mobile) {
    return IS_WEB ? web : mobile;
}

} // namespace quillane
