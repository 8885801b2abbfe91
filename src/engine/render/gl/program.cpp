/*
 * Compiles two shaders behind one shared set of defines and links them; a failed compile surfaces
 * at the link, as a DisplayError carrying both logs.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/render/window.h"

namespace engine {

Program::Program(const std::string& defines, const char* vertexShader, const char* fragmentShader)
    : name_(glCreateProgram()) {
    std::string complaints;
    auto attach = [&](GLenum kind, const char* body) {
        // The version directive must come before everything else, so the defines follow it.
        const std::array<const char*, 3> source{"#version 300 es\nprecision highp float;\n", defines.c_str(), body};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, source.size(), source.data(), nullptr);
        glCompileShader(shader);
        std::array<char, 512> text{};
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaints += text.data();
        glAttachShader(name_, shader);
        // Only marks the shader: it lives on while attached and goes with the program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertexShader);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor doesn't run when a constructor throws, so the name is released here.
        glDeleteProgram(name_);
        throw DisplayError("the graphics driver refused a shader: " + complaints);
    }
}

}  // namespace engine
