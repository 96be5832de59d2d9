# The browser build's libraries: emscripten's own (C and C++ libraries, OpenGL ES 3 over WebGL 2, OpenAL over Web Audio,
# fetch), the ones that scripts/web_libraries builds from Debian's sources, and the header-only ones of the desktop's
# packages.

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web_libraries --quiet
                OUTPUT_VARIABLE web_prefixes RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The browser's libraries could not be built (scripts/web_libraries says why)")
endif()
string(STRIP "${web_prefixes}" web_prefixes)
string(REPLACE "\n" ";" web_prefixes "${web_prefixes}")
list(APPEND CMAKE_FIND_ROOT_PATH ${web_prefixes})
# The libraries' folders change with their versions, recipes and flags: a build tree that found them in other folders
# looks again, or it would link the libraries of another build of them.
set(web_libraries SDL2_ttf freetype SDL2_image SDL2 BulletCollision LinearMath DetourTileCache DetourCrowd Detour Recast
                  yaml-cpp spdlog vorbisfile vorbis ogg fmt)
if(NOT "${web_prefixes}" STREQUAL "${GRAVELIGHT_WEB_PREFIXES}")
    foreach(found IN LISTS web_libraries)
        unset(${found}_LIBRARY CACHE)
    endforeach()
    unset(BULLET_INCLUDE_DIR CACHE)
    unset(RECAST_INCLUDE_DIR CACHE)
    unset(FREETYPE_INCLUDE_DIR CACHE)
    set(GRAVELIGHT_WEB_PREFIXES "${web_prefixes}" CACHE INTERNAL "the folders of the browser's libraries")
endif()

# Header-only libraries need no build of their own: their headers are linked into the build tree, since the system's
# include folder also holds headers of the desktop's C library.
set(host_headers ${PROJECT_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${host_headers})
foreach(header glm tsl nlohmann tiny_gltf.h)
    find_path(${header}_FOLDER ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
    file(CREATE_LINK ${${header}_FOLDER}/${header} ${host_headers}/${header} SYMBOLIC)
endforeach()

set(web_includes ${host_headers} ${PROJECT_SOURCE_DIR}/cmake/web/include)
foreach(prefix IN LISTS web_prefixes)
    list(APPEND web_includes ${prefix}/include)
    # SDL's own libraries put their headers beside its.
    if(IS_DIRECTORY ${prefix}/include/SDL2)
        list(APPEND web_includes ${prefix}/include/SDL2)
    endif()
endforeach()
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_path(FREETYPE_INCLUDE_DIR ft2build.h PATH_SUFFIXES freetype2 REQUIRED)
include_directories(BEFORE SYSTEM ${BULLET_INCLUDE_DIR} ${RECAST_INCLUDE_DIR} ${web_includes})

set(PLATFORM_LIBRARIES)
foreach(library IN LISTS web_libraries)
    find_library(${library}_LIBRARY NAMES ${library} REQUIRED)
    if(NOT library STREQUAL fmt)
        list(APPEND PLATFORM_LIBRARIES ${${library}_LIBRARY})
    endif()
endforeach()
add_library(fmt::fmt STATIC IMPORTED)
set_target_properties(fmt::fmt PROPERTIES IMPORTED_LOCATION ${fmt_LIBRARY})
list(APPEND PLATFORM_LIBRARIES openal)

# The glTF library is compiled by src/platform/gltf/tiny_gltf_browser.cpp, without its picture readers and writers:
# the models carry no pictures.
add_compile_definitions(SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE
                        TINYGLTF_NO_EXTERNAL_IMAGE)
# Without emscripten's own first SDL, whose headers and functions would stand in for SDL 2's. Exceptions are
# WebAssembly's own, as in the libraries (scripts/web_libraries): emscripten's others leave for JavaScript and come back
# at every call that may throw. The C libraries keep emscripten's own setjmp, which goes beside them because no C
# function handles an exception: the compiler refuses the two in one function.
add_compile_options(-fwasm-exceptions -sUSE_SDL=0)
add_link_options(-fwasm-exceptions -sUSE_SDL=0 -sFETCH=1)
