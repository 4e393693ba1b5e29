#pragma once
// A linked vertex + fragment shader pair. A shader that does not compile or link is an error with
// the driver's log: the game reports it and stops rather than drawing garbage.

#include <memory>
#include <string>

namespace engine {

class GlProgram {
public:
    // Null, with error set to the stage and the compiler's log, when the sources do not build.
    static std::unique_ptr<GlProgram> build(const std::string& name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    explicit GlProgram(unsigned id) : id_(id) {}
    unsigned id_;
};

}  // namespace engine
