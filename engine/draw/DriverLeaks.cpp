// The OpenGL drivers keep a few allocations until the process ends, and so does D-Bus, which SDL's
// video start asks for the session bus: where no bus address is set, libdbus tries to start one
// through the X display and keeps what it allocated for the try when that display is not there (a
// run with a stale DISPLAY, which exits 1). The sanitizer's leak checker is told to leave those to
// them; it still reports every leak of ours.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libglapi\n"
           "leak:libdrm\n"
           "leak:libdbus-1.so\n";
}

// The software driver's threads leave dynamic TLS blocks that the leak checker, walking them at
// exit, can trip over (it crashes instead of reporting). It is told not to follow __tls_get_addr;
// thread stacks and static TLS are still scanned. The list of the suppressions used is not
// printed: it would end every windowed run with lines about the libraries above.
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0:print_suppressions=0";
}
