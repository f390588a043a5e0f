#pragma once
// A linked GLSL program of a vertex and a fragment shader, with its uniforms by name. Needs a
// current context for its whole life.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <map>
#include <string>

namespace kage::gl {

class ShaderProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a shader does not build.
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // Uniforms of the program in use; a name the program does not have is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const glm::vec2& value);
    void Set(const char* name, const glm::vec3& value);
    void Set(const char* name, const glm::vec4& value);
    void Set(const char* name, const glm::mat4& value);

  private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};

}  // namespace kage::gl
