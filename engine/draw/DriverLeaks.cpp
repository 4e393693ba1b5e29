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
