/*
 * Wraps OpenGL ES objects in owning types: shaders, buffers, geometry, textures and render
 * targets. Context numbers say which context the calling thread draws in, and zero means none. A
 * Shader first tries the program cache and compiles from source only on a miss, then stores the
 * linked result for the next start. Drawing goes through a bound RenderTarget, a Shader in use and
 * a Geometry, which adds to the frame's cost. Most calls here change the driver's current
 * bindings, so callers should not count on an earlier binding lasting.
 */
#include "platform/render/gl.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <GLES2/gl2ext.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/files.h"

#include "platform/render/frame.h"

namespace gl {
namespace {

// Counts up and is never set back, so a window opened after another has closed gets a new number:
// 1, then 0 while closed, then 2. Atomic because threads that open their own contexts draw from
// the same count.
std::atomic<int> g_contextsOpened = 0;
int g_context = 0;
thread_local int t_context = 0;

// The version must stand on the first line of a shader. The closing line directive restarts the
// count, so that line numbers in the driver's messages refer to the caller's source and not to
// this text.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n#line 1\n";

template <auto Generate, auto Delete>
Name MakeName() {
    // Asking the driver for a name without a context has no defined result, so this is turned into
    // an exception first.
    if (ContextNumber() == 0) throw std::logic_error("nothing can be drawn while no window is open");
    GLuint name = 0;
    Generate(1, &name);
    return Name(name, [](GLuint old) { Delete(1, &old); });
}

Name Compile(GLenum stage, std::string_view label, std::string_view source) {
    Name shader(glCreateShader(stage), glDeleteShader);
    // The copy also ends the text with a zero, which the driver relies on when it is given no
    // length and which a string view does not promise.
    const std::string text = fmt::format("{}{}", kPreamble, source);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Starts filled with zeros, so a driver that writes no log still leaves readable, empty
        // text. Longer messages are cut off.
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader '{}' does not compile: {}", label, message.data()));
    }
    return shader;
}

/// The driver's own binary of each linked program is kept with the user's cached files, and used at the next start
/// of the same driver: a driver that draws in software takes longer to compile the interface's shaders than to draw
/// the first frame.
class ProgramCache {
public:
    // The first call must come with a context current, because the constructor questions the
    // driver. The answers then serve the whole process.
    static ProgramCache& Get() {
        static ProgramCache cache;
        return cache;
    }

    /// Whether the program was linked from what was kept for these sources.
    bool Load([[maybe_unused]] GLuint program, [[maybe_unused]] std::string_view vertex,
              [[maybe_unused]] std::string_view fragment) const {
        if (m_folder.empty()) return false;
#ifdef __EMSCRIPTEN__
        // WebGL 2 offers no program binaries.
        return false;
#else
        std::string bytes;
        // A missing file is the ordinary case at a first start, so a failed read counts as a miss.
        try {
            bytes = files::Read(File(vertex, fragment));
        } catch (const std::runtime_error&) {
            return false;
        }
        GLenum format = 0;
        // The file holds the binary's format followed by the driver's bytes. One no longer than
        // the format alone has nothing to load.
        if (bytes.size() <= sizeof format) return false;
        std::memcpy(&format, bytes.data(), sizeof format);
        glProgramBinary(program, format, bytes.data() + sizeof format,
                        static_cast<GLsizei>(bytes.size() - sizeof format));
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        // One that the driver refuses leaves an error that no one else should find.
        while (linked != GL_TRUE && glGetError() != GL_NO_ERROR) continue;
        return linked == GL_TRUE;
#endif
    }

    void Keep([[maybe_unused]] GLuint program, [[maybe_unused]] std::string_view vertex,
              [[maybe_unused]] std::string_view fragment) const {
        if (m_folder.empty()) return;
#ifndef __EMSCRIPTEN__
        // A length of zero means that the driver has no binary to give for this program.
        GLint length = 0;
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
        if (length <= 0) return;
        GLenum format = 0;
        std::string bytes(sizeof format + length, '\0');
        glGetProgramBinary(program, length, &length, &format, bytes.data() + sizeof format);
        std::memcpy(bytes.data(), &format, sizeof format);
        // The driver has put the number of bytes it really wrote into length, which may be less
        // than it announced, so the spare end is cut off.
        bytes.resize(sizeof format + length);
        try {
            files::Write(File(vertex, fragment), bytes);
        } catch (const std::exception&) {
            // Only the next start is slower.
        }
#endif
    }

    std::filesystem::path Kept(std::string_view vertex, std::string_view fragment) const {
        return File(vertex, fragment);
    }

    /// Before a program is linked, so that the driver keeps what it needs to give its binary.
    static void AskForBinary([[maybe_unused]] GLuint program) {
#ifndef __EMSCRIPTEN__
        if (!Get().m_folder.empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
    }

private:
    ProgramCache() {
#ifndef __EMSCRIPTEN__
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        // The folder stays empty here, which switches off loading, keeping and the request for a
        // binary alike.
        if (formats <= 0) return;
        // A relative path is passed over, as if the variable were not set, and the home folder is
        // tried next. With neither, nothing is kept.
        if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && std::filesystem::path(cache).is_absolute()) {
            m_folder = std::filesystem::path(cache) / "gravelight" / "programs";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            m_folder = std::filesystem::path(home) / ".cache" / "gravelight" / "programs";
        }
        // A binary holds for the driver that made it, in the version that made it.
        for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
            const auto* text = reinterpret_cast<const char*>(glGetString(name));
            m_driver += text ? text : "";
            m_driver += '\n';
        }
#endif
    }

    // The name is a hash of the driver's description and both sources, so a changed shader or
    // driver looks for a different file and old binaries are simply not found. Returns an empty
    // path when nothing is kept.
    std::filesystem::path File(std::string_view vertex, std::string_view fragment) const {
        if (m_folder.empty()) return {};
        uint64_t hash = 0xcbf29ce484222325;
        // The separator keeps the two sources apart: without it, moving text from the end of one
        // to the start of the other would give the same hash.
        for (const std::string_view part : {std::string_view(m_driver), vertex, std::string_view("\n//\n"), fragment}) {
            // The cast matters: where char is signed, a byte above 127 would be widened with its
            // sign and spread over the upper bits, giving other names than where it is unsigned.
            for (const char byte : part) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
        }
        return m_folder / fmt::format("{:016x}.program", hash);
    }

    std::filesystem::path m_folder;  // empty: nothing is kept
    std::string m_driver;
};

struct Extensions {
    /// Textures whose pixels lie blue first, as the window's do with the drivers of desktops: only a picture in the
    /// window's own order is copied in without being converted.
    bool blueFirst = Has("GL_EXT_texture_format_BGRA8888");

    static bool Has(std::string_view wanted) {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            // Names are compared whole, so a longer name that merely starts with the wanted one
            // does not count. The null check comes first because a string view cannot be compared
            // with a null pointer.
            if (name && name == wanted) return true;
        }
        return false;
    }
};

}  // namespace

// Where the program would be kept, whether or not the file exists; empty when nothing is kept.
std::filesystem::path KeptProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    return ProgramCache::Get().Kept(vertexSource, fragmentSource);
}

void ContextOpened() {
    g_context = ++g_contextsOpened;
}

void ContextClosed() {
    g_context = 0;
}

int ContextNumber() {
    // A thread's own context goes before the shared one. A thread that has opened none gets the
    // number of the window's context.
    return t_context != 0 ? t_context : g_context;
}

void ThreadContextOpened() {
    t_context = ++g_contextsOpened;
}

void ThreadContextClosed() {
    t_context = 0;
}

bool ThreadHasOwnContext() {
    // Speaks of the calling thread alone. The frame cost uses it to keep such a thread's counts
    // apart from the game's.
    return t_context != 0;
}

Shader::Shader(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource)
    : m_program(glCreateProgram(), glDeleteProgram) {
    const ProgramCache& cache = ProgramCache::Get();
    // A refused binary leaves the program unlinked but still usable, so the same program is
    // compiled and linked below, and Keep then replaces the refused file.
    if (cache.Load(m_program, vertexSource, fragmentSource)) return;
    // Both shader objects are released when the constructor ends. The driver holds on to an
    // attached shader until the program itself goes.
    const Name vertex = Compile(GL_VERTEX_SHADER, label, vertexSource);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, label, fragmentSource);
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    ProgramCache::AskForBinary(m_program);
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(m_program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the shader '{}' does not link: {}", label, message.data()));
    }
    // Reached only after a successful link, so a broken program is never stored.
    cache.Keep(m_program, vertexSource, fragmentSource);
}

// Asks the driver once for each name and remembers the answer. That includes -1 for a uniform the
// shader does not use, which the setters may pass on because OpenGL ignores it.
GLint Shader::Location(const char* uniform) const {
    for (const auto& [known, location] : m_locations) {
        if (known == uniform) return location;
    }
    return m_locations.emplace_back(uniform, glGetUniformLocation(m_program, uniform)).second;
}

// Like the other setters, this writes to the program in use, so the shader's Use must come first.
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
    // No transposing: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* uniform, std::span<const Vector4> values) const {
    // An empty span has no first element to point to, so nothing is sent and the uniform keeps its
    // earlier values.
    if (!values.empty()) glUniform4fv(Location(uniform), values.size(), glm::value_ptr(values[0]));
}

void Shader::Set(const char* uniform, std::span<const Matrix4> values) const {
    if (!values.empty()) glUniformMatrix4fv(Location(uniform), values.size(), GL_FALSE, glm::value_ptr(values[0]));
}

Buffer::Buffer(GLenum target) : m_target(target), m_buffer(MakeName<glGenBuffers, glDeleteBuffers>()) {}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes)
    : m_array(MakeName<glGenVertexArrays, glDeleteVertexArrays>()) {
    // The vertex array comes first because it records what follows: the index buffer and, for each
    // attribute, the vertex buffer bound at that moment.
    Bind();
    m_vertices.Bind();
    m_indices.Bind();
    GLuint location = 0;
    // Locations are handed out as 0, 1, 2 in the order of the list, so that order must match the
    // inputs of the shaders that draw it.
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

// Takes counts of indices, three to a triangle. The driver wants the start in bytes, so a first
// index of 6 becomes 24. The shader and target must already be set.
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
    // Storage of this kind has one level and a fixed size and format, so another size needs a new
    // texture. Its pixels are undefined until something is written or drawn.
    glTexStorage2D(GL_TEXTURE_2D, 1, options.format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, options.filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.wrap);
}

Texture::Texture(const Picture& picture, GLint wrap) : Texture(picture.width, picture.height, {.wrap = wrap}) {
    Write(0, 0, picture);
}

// The deleter does nothing, so the texture stays with its owner, which must keep it alive for as
// long as this is used.
Texture Texture::Borrowed(GLuint name, int width, int height) {
    return {Name(name, [](GLuint) {}), width, height};
}

void Texture::Write(int x, int y, const Picture& picture) const {
    Bind();
    // Rows go in as the picture has them, top first, so the picture's top lies at the low end of
    // the texture's vertical coordinate. Four bytes a pixel suit the driver's default row
    // alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so a later plain glBindTexture lands on it too.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

RenderTarget::RenderTarget(int width, int height, bool withDepth)
    : m_color(std::in_place, width, height),
      m_framebuffer(MakeName<glGenFramebuffers, glDeleteFramebuffers>()),
      m_size(width, height),
      m_hasDepth(withDepth) {
    if (withDepth) {
        // Shared ownership, so that a target made by SharingDepth keeps the depth buffer alive
        // even after this one is gone.
        m_depth = std::make_shared<const Name>(MakeName<glGenRenderbuffers, glDeleteRenderbuffers>());
        glBindRenderbuffer(GL_RENDERBUFFER, *m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
    }
    Attach();
}

// The new target has a colour texture of its own but the other's depth buffer, so what is drawn
// into one hides things in the other. A missing colour texture is what marks the window here.
RenderTarget RenderTarget::SharingDepth(const RenderTarget& other) {
    if (!other.m_color) throw std::logic_error("the window's depth is its own");
    RenderTarget target;
    target.m_color.emplace(other.width(), other.height());
    target.m_framebuffer = MakeName<glGenFramebuffers, glDeleteFramebuffers>();
    target.m_size = other.m_size;
    target.m_hasDepth = other.m_hasDepth;
    target.m_depth = other.m_depth;
    target.Attach();
    return target;
}

void RenderTarget::Attach() const {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->name(), 0);
    if (m_depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *m_depth);
    // A size or format that the driver cannot draw into shows up here, as an exception, and not as
    // an empty picture later. The framebuffer stays bound afterwards.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("the graphics driver cannot draw a picture of {} by {}", m_size.x, m_size.y));
    }
}

// The box is x, y, width and height within the window. No texture or framebuffer is made for it.
RenderTarget RenderTarget::Window(const glm::ivec4& box, bool withDepth) {
    RenderTarget target;
    target.m_origin = {box.x, box.y};
    target.m_size = {box.z, box.w};
    target.m_hasDepth = withDepth;
    return target;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The viewport belongs to the context and not to the framebuffer, so it is set anew to cover
    // the whole target.
    Viewport({0, 0, m_size});
}

void RenderTarget::Viewport(const glm::ivec4& area) const {
    // Areas count from the target's own corner: for a box that starts at x 100, an area at x 10
    // begins at window x 110.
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
    // OpenGL gives the bottom row first and a picture starts at its top, so rows trade places from
    // the outside in. With five rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.at(0, top), &picture.at(0, top) + width(), &picture.at(0, bottom));
    }
    return picture;
}

// Swaps red and blue, so applying it twice gives back the original order. It works on its own
// copy.
Picture BlueFirst(Picture picture) {
    for (Picture::Pixel& pixel : picture.pixels) std::swap(pixel[0], pixel[2]);
    return picture;
}

bool RenderTarget::TakesCopies() const {
    return onWindow() && PerContext<Extensions>().blueFirst;
}

// False means that nothing was copied and the caller has to draw the picture another way. There is
// no scaling, so the sizes must match exactly. The scissor test must be off, since it would clip
// the copy.
bool RenderTarget::CopyIn(const Picture& blueFirst) const {
    if (!TakesCopies() || blueFirst.width != width() || blueFirst.height != height()) return false;

    const Name texture = MakeName<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, texture);
    // The extension wants the blue-first format named both as the texture's own and as that of the
    // pixels, so this does not go through the Texture class.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width(), height(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 blueFirst.pixels.data());
    const Name source = MakeName<glGenFramebuffers, glDeleteFramebuffers>();
    // Bound for reading only, so that the window can be the side drawn to.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
        // The picture's first row is its top: upside down for the window, whose rows count from the bottom. The
        // window's own rows count from the top in a software driver, so that this turn is what leaves a plain copy.
        glBlitFramebuffer(0, 0, width(), height(), m_origin.x, m_origin.y + height(), m_origin.x + width(), m_origin.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Puts reading and drawing back on the same framebuffer, before the temporary one is deleted
    // on return.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    while (!complete && glGetError() != GL_NO_ERROR) continue;
    return complete;
}

}  // namespace gl
