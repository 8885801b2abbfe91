/*
 * Owns a linked shader program, which use() must make current before its uniforms are set.
 */
#pragma once

#include <string>

#include "engine/render/gl/handle.h"

namespace engine {

// A linked pair of shaders.
class Program {
public:
    Program(const std::string& defines, const char* vertexShader, const char* fragmentShader);  // throws DisplayError
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    // Gives -1 for a name the linked program doesn't use, and glUniform calls ignore that
    // location.
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

}  // namespace engine
