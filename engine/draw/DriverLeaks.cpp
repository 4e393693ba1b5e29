// The OpenGL drivers keep a few allocations until the process ends; the sanitizer's leak checker
// is told to leave those to them (it still reports every leak of ours).

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libglapi\n"
           "leak:libdrm\n";
}

// The software driver's threads leave dynamic TLS blocks that the leak checker, walking them at
// exit, can trip over (it crashes instead of reporting). It is told not to follow __tls_get_addr;
// thread stacks and static TLS are still scanned.
extern "C" const char* __lsan_default_options();

extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
