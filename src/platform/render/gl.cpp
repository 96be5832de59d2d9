#include "platform/render/gl.h"

#include <atomic>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame.h"

namespace gl {
namespace {

std::atomic<int> g_contextsOpened = 0;
int g_context = 0;
thread_local int t_context = 0;

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";

template <auto Generate, auto Delete>
Name MakeName() {
    if (ContextNumber() == 0) throw std::logic_error("nothing can be drawn while no window is open");
    GLuint name = 0;
    Generate(1, &name);
    return Name(name, [](GLuint old) { Delete(1, &old); });
}

Name Compile(GLenum stage, std::string_view label, std::string_view source) {
    Name shader(glCreateShader(stage), glDeleteShader);
    const std::string text = fmt::format("{}{}", kPreamble, source);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader '{}' does not compile: {}", label, message.data()));
    }
    return shader;
}

}  // namespace

void ContextOpened() {
    g_context = ++g_contextsOpened;
}

void ContextClosed() {
    g_context = 0;
}

int ContextNumber() {
    return t_context != 0 ? t_context : g_context;
}

void ThreadContextOpened() {
    t_context = ++g_contextsOpened;
}

void ThreadContextClosed() {
    t_context = 0;
}

bool ThreadHasOwnContext() {
    return t_context != 0;
}

Shader::Shader(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource)
    : m_program(glCreateProgram(), glDeleteProgram) {
    const Name vertex = Compile(GL_VERTEX_SHADER, label, vertexSource);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, label, fragmentSource);
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(m_program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader '{}' does not link: {}", label, message.data()));
    }
}

GLint Shader::Location(const char* uniform) const {
    for (const auto& [known, location] : m_locations) {
        if (known == uniform) return location;
    }
    return m_locations.emplace_back(uniform, glGetUniformLocation(m_program, uniform)).second;
}

void Shader::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, const Vector2& value) const {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const Vector3& value) const {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const Vector4& value) const {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, std::span<const Vector4> values) const {
    if (!values.empty()) glUniform4fv(Location(uniform), values.size(), glm::value_ptr(values[0]));
}

void Shader::Set(const char* uniform, std::span<const Matrix4> values) const {
    if (!values.empty()) glUniformMatrix4fv(Location(uniform), values.size(), GL_FALSE, glm::value_ptr(values[0]));
}

Buffer::Buffer(GLenum target) : m_target(target), m_buffer(MakeName<glGenBuffers, glDeleteBuffers>()) {}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes)
    : m_array(MakeName<glGenVertexArrays, glDeleteVertexArrays>()) {
    Bind();
    m_vertices.Bind();
    m_indices.Bind();
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    ++render::frameCost().drawCalls;
    render::frameCost().triangles += indexCount / 3;
    Bind();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

Texture::Texture(int width, int height, const Options& options)
    : m_texture(MakeName<glGenTextures, glDeleteTextures>()), m_width(width), m_height(height) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, options.format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, options.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.wrap);
}

Texture::Texture(const Picture& picture, GLint wrap) : Texture(picture.width, picture.height, {.wrap = wrap}) {
    Write(0, 0, picture);
}

Texture Texture::Borrowed(GLuint name, int width, int height) {
    return {Name(name, [](GLuint) {}), width, height};
}

void Texture::Write(int x, int y, const Picture& picture) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

RenderTarget::RenderTarget(int width, int height, bool withDepth)
    : m_color(std::in_place, width, height),
      m_framebuffer(MakeName<glGenFramebuffers, glDeleteFramebuffers>()),
      m_size(width, height),
      m_hasDepth(withDepth) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->name(), 0);
    if (withDepth) {
        m_depth = MakeName<glGenRenderbuffers, glDeleteRenderbuffers>();
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {} by {}", width, height));
    }
}

RenderTarget RenderTarget::Window(const glm::ivec4& box, bool withDepth) {
    RenderTarget target;
    target.m_origin = {box.x, box.y};
    target.m_size = {box.z, box.w};
    target.m_hasDepth = withDepth;
    return target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    Viewport({0, 0, m_size});
}

void RenderTarget::Viewport(const glm::ivec4& area) const {
    glViewport(m_origin.x + area.x, m_origin.y + area.y, area.z, area.w);
}

void RenderTarget::Scissor(const glm::ivec4& area) const {
    glScissor(m_origin.x + area.x, m_origin.y + area.y, area.z, area.w);
}

const Texture& RenderTarget::color() const {
    if (!m_color) throw std::logic_error("the window's framebuffer has no texture");
    return *m_color;
}

Picture RenderTarget::Read() const {
    Picture picture(width(), height());
    Bind();
    glReadPixels(m_origin.x, m_origin.y, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.at(0, top), &picture.at(0, top) + width(), &picture.at(0, bottom));
    }
    return picture;
}

}  // namespace gl
