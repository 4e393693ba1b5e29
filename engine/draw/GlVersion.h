#pragma once
// What the current OpenGL context is, checked before anything is drawn with it.

#include <string>

namespace engine {

// False, with why set to one line, when the current context is older than OpenGL 3.3 (OpenGL ES
// 3.0 in the browser build, engine/compat/Gl.h).
bool hasGl33(std::string& why);
// "OpenGL <version> <renderer>" of the current context.
std::string glDescription();
// The current context rasterises on the processor (Mesa's llvmpipe or softpipe, as in virtual
// machines and CI), where every pixel and sample is paid for in processor time.
bool isSoftwareRenderer();

}  // namespace engine
