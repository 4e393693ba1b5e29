/*
 * Turns a pair of shader sources into a linked program, or into an error text and a null result.
 * Each failing path frees the GL objects made so far, and a finished program is deleted with its
 * GlProgram, so the context must still be current then.
 */
#include "engine/draw/GlProgram.h"

#include "engine/compat/Gl.h"

#include <vector>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log; the buffer keeps at least
    // one zero byte so that reading it as a string stays valid.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    std::string text(log.data());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

GLuint compile(GLenum stage, const char* source, const std::string& what, std::string& error) {
    GLuint shader = glCreateShader(stage);
    // The version line (and the precisions ES asks for) of the API this build draws with.
    const char* parts[] = {compat::kShaderPreamble, source};
    // The preamble must be the first part, since GLSL allows nothing but comments and blanks
    // before the version line. The null lengths mean both parts end in a zero.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // The log belongs to the shader object, so it is read before the delete.
    error = what + " does not compile: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, "the " + name + " vertex shader", error);
    if (!vs) return nullptr;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, "the " + name + " fragment shader", error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it goes away with the program, so no path below
    // has to free it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "the " + name + " shaders do not link: " + infoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

void GlProgram::use() const {
    glUseProgram(id_);
}

// Gives -1 for a name the linked program does not use, and glUniform calls silently ignore that
// location.
int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

}  // namespace engine
