// The leaks that LeakSanitizer finds inside system libraries, which are not ours to mend. Every sanitized program is
// linked with this list, so it holds however the program is started; LSAN_OPTIONS=suppressions=FILE adds to it, and
// LSAN_OPTIONS=print_suppressions=1 shows which entries a run used.
//
// An entry matches a leak if any frame of its allocation's stack lies in that library, so only libraries that never
// call back into our code are named here. SDL calls us back, and the C++ runtime makes our own strings and streams:
// naming either would hide leaks of ours. tests/sanitizers shows that a leak of our own still fails a program.
//
// A leak is matched against the libraries mapped when the program ends. Mesa unloads its driver when the last display
// closes, and a library that is gone leaves its leaks with no name, or with that of whatever was mapped there since
// (the shader cache's index, say): Debian 12's Mesa 22.3.6-1+deb12u2 orphans 128 bytes of swrast_dri.so in this way. So
// a sanitized program unloads nothing: this takes the place of the C library's dlclose, for the libraries that the
// program loads too (cmake/sanitize.cmake exports it to them).
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return
        // Mesa's drivers (swrast_dri.so and the rest; newer Mesa builds them into libgallium, and llvmpipe compiles its
        // shaders with libLLVM), which keep state for each display until the process ends.
        "leak:_dri.so\n"
        "leak:libgallium\n"
        "leak:libLLVM\n"
        // The GL loaders, which SDL opens and which keep their vendors' dispatch state for the life of the process.
        "leak:libEGL.so\n"
        "leak:libEGL_mesa.so\n"
        "leak:libGLX.so\n"
        "leak:libGLX_mesa.so\n"
        "leak:libGLdispatch.so\n"
        "leak:libglapi.so\n"
        // libdbus, which SDL opens in a window under X11: it keeps 1 KB of its connection to the session bus.
        "leak:libdbus-1.so\n"
        // Xlib and its transport, which keep per-display caches for as long as SDL holds the display.
        "leak:libX11.so\n"
        "leak:libxcb.so\n";
}
