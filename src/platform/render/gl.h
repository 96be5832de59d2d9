#pragma once

// Thin owners of OpenGL ES 3.0 objects, for this folder only. Make them while drawing, when a window is open. They may
// be destroyed at any time, also after the window has closed; keep long-lived ones in a `PerContext<T>()`.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/core/math.h"
#include "platform/core/process_state.h"
#include "platform/render/picture.h"

namespace gl {

/// For the window. Everything made in a context dies with it, and so does every `PerContext`.
void ContextOpened();
void ContextClosed();
/// Differs for every context; 0 while there is none.
int ContextNumber();
/// For a thread that draws in a context of its own, which shares the window's textures, buffers and shaders: until
/// it closes, `ContextNumber` and `PerContext` on that thread are that context's.
void ThreadContextOpened();
void ThreadContextClosed();
bool ThreadHasOwnContext();

/// The one `T` of the current context, made on first use. A cache of GPU objects that is reached through this is never
/// stale, whether the game is reset or the window reopened.
template <class T>
T& PerContext() {
    struct Slot {
        std::unique_ptr<T> value;
        int context = 0;
    };
    thread_local Slot own;
    Slot& slot = ThreadHasOwnContext() ? own : Global<Slot>();
    if (!slot.value || slot.context != ContextNumber()) {
        slot.value = std::make_unique<T>();
        slot.context = ContextNumber();
    }
    return *slot.value;
}

/// One GL name, released with its owner unless its context has gone first.
class Name {
public:
    using Release = void (*)(GLuint name);

    Name() = default;
    Name(GLuint name, Release release) : m_name(name), m_context(ContextNumber()), m_release(release) {}
    Name(Name&& other) noexcept { Swap(other); }
    Name& operator=(Name other) noexcept {
        Swap(other);
        return *this;
    }
    ~Name() {
        if (m_name != 0 && m_context == ContextNumber()) m_release(m_name);
    }

    operator GLuint() const { return m_name; }

private:
    void Swap(Name& other) noexcept {
        std::swap(m_name, other.m_name);
        std::swap(m_context, other.m_context);
        std::swap(m_release, other.m_release);
    }

    GLuint m_name = 0;
    int m_context = 0;
    Release m_release = nullptr;
};

/// Where the driver's own binary of a program of these sources is kept for the next start, so that it need not be
/// compiled again; empty where the driver gives none. A binary that the driver refuses is compiled anew.
std::filesystem::path KeptProgram(std::string_view vertexSource, std::string_view fragmentSource);

class Shader {
public:
    /// The sources carry no version or precision line. Throws with the compiler's message.
    Shader(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(m_program); }
    GLuint name() const { return m_program; }
    /// `uniform` must be a string literal: locations are remembered by its address.
    GLint Location(const char* uniform) const;

    // For the shader in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vector2& value) const;
    void Set(const char* uniform, const Vector3& value) const;
    void Set(const char* uniform, const Vector4& value) const;
    void Set(const char* uniform, const Color& value) const { Set(uniform, value.vector()); }
    void Set(const char* uniform, const Matrix4& value) const;
    void Set(const char* uniform, std::span<const Vector4> values) const;
    void Set(const char* uniform, std::span<const Matrix4> values) const;

private:
    Name m_program;
    mutable std::vector<std::pair<const char*, GLint>> m_locations;
};

class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    void Bind() const { glBindBuffer(m_target, m_buffer); }
    /// Binds the buffer and replaces its contents.
    template <class T>
    void Upload(const std::vector<T>& values, GLenum usage = GL_STATIC_DRAW) const {
        Bind();
        glBufferData(m_target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
    }

private:
    GLenum m_target;
    Name m_buffer;
};

/// Vertices and 32-bit indices with their layout.
class Geometry {
public:
    /// Its position in the list is its `layout(location = ...)`.
    struct Attribute {
        int count;
        GLenum type;
        size_t offset;
        bool normalized = false;
    };

    Geometry(size_t stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                GLenum usage = GL_STATIC_DRAW) {
        m_vertices.Upload(vertices, usage);
        UploadIndices(indices, usage);
    }

    void UploadIndices(const std::vector<uint32_t>& indices, GLenum usage) {
        Bind();
        m_indices.Upload(indices, usage);
        m_indexCount = indices.size();
    }

    void Bind() const { glBindVertexArray(m_array); }
    void Draw() const { Draw(0, m_indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    Name m_array;
    Buffer m_vertices{GL_ARRAY_BUFFER};
    Buffer m_indices{GL_ELEMENT_ARRAY_BUFFER};
    size_t m_indexCount = 0;
};

class Texture {
public:
    struct Options {
        GLenum format = GL_RGBA8;
        GLint filter = GL_LINEAR;
        GLint wrap = GL_CLAMP_TO_EDGE;
    };

    /// Of undefined contents.
    Texture(int width, int height, const Options& options);
    Texture(int width, int height) : Texture(width, height, Options()) {}
    /// The picture's top row lies at v = 0.
    explicit Texture(const Picture& picture, GLint wrap = GL_CLAMP_TO_EDGE);
    /// A texture that something else owns, as seen from a context that shares it.
    static Texture Borrowed(GLuint name, int width, int height);

    void Write(int x, int y, const Picture& picture) const;
    void Bind(int unit = 0) const;
    GLuint name() const { return m_texture; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    Texture(Name name, int width, int height) : m_texture(std::move(name)), m_width(width), m_height(height) {}

    Name m_texture;
    int m_width;
    int m_height;
};

/// The picture with its red and blue swapped: in the order of colours that a window's pixels lie in, for
/// `RenderTarget::CopyIn`.
Picture BlueFirst(Picture picture);

/// A colour texture to draw into, with a depth buffer if asked for. Its bottom row lies at v = 0. Or a box
/// of the window's own framebuffer, which has no texture.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool withDepth = true);
    /// Of the same size, with a colour of its own and the depth of `other`: for pictures that are drawn one after the
    /// other and then read only for their colour.
    static RenderTarget SharingDepth(const RenderTarget& other);
    /// `box` is x, y, width and height in the window's pixels, from its bottom left.
    static RenderTarget Window(const glm::ivec4& box, bool withDepth);

    /// Directs drawing to the whole target.
    void Bind() const;
    /// Sets the viewport or the scissor to x, y, width and height in the target's pixels.
    void Viewport(const glm::ivec4& area) const;
    void Scissor(const glm::ivec4& area) const;
    GLuint framebuffer() const { return m_framebuffer; }
    /// Throws for the window's framebuffer.
    const Texture& color() const;
    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    bool hasDepth() const { return m_hasDepth; }
    bool onWindow() const { return !m_color; }
    Picture Read() const;
    /// Puts a picture of the target's size over the whole of it, as it stands (premultiplied), with no shader: where
    /// the driver draws in software, it copies the rows, where drawing would first compile the code of a shader.
    /// The picture's pixels lie blue first (`BlueFirst`), in the window's order of colours. False, with nothing done,
    /// unless the target is the window and the driver takes pictures in that order.
    bool CopyIn(const Picture& blueFirst) const;
    /// Whether `CopyIn` can copy a picture of the target's size.
    bool TakesCopies() const;

private:
    RenderTarget() = default;
    void Attach() const;

    std::optional<Texture> m_color;
    std::shared_ptr<const Name> m_depth;
    Name m_framebuffer;
    glm::ivec2 m_origin{0, 0};  // of the box in the framebuffer
    glm::ivec2 m_size{0, 0};
    bool m_hasDepth = false;
};

}  // namespace gl
