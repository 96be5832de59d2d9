// The desktop links the system's build of the glTF library. The browser has none, so the library's one header is
// compiled here, as the browser build's flags configure it.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
