find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Only the libraries are taken from pkg-config. Its compiler flags would differ between targets, which all share one
# precompiled header.
pkg_check_modules(DEVICES REQUIRED sdl2 glesv2 fontconfig openal sndfile)
# The network and picture file libraries are loaded when they are first used (services/http.cpp, render/picture.cpp),
# so only their headers are needed here.
pkg_check_modules(PICTURES REQUIRED SDL2_image)
pkg_check_modules(SERVICES REQUIRED sqlite3 libcrypto)
# Each shared library costs the launch its loading and binding before main, so the ones that Debian also ships as
# archives are linked into the programs: the store, the signatures, the content's YAML and the text's shaping front.
# What these need of their own (the font libraries, zlib) stays shared, as the other libraries load it anyway. The
# log's printer is compiled from its headers, for the same reason.
pkg_check_modules(TEXT REQUIRED harfbuzz freetype2)
set(ARCHIVES)
foreach(name sqlite3 crypto yaml-cpp SDL2_ttf)
    find_library(archive_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
    list(APPEND ARCHIVES ${archive_${name}})
endforeach()
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(BULLET REQUIRED bullet)
pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_path(SDL_INCLUDE_DIR SDL.h PATH_SUFFIXES SDL2 REQUIRED)

include_directories(SYSTEM ${SDL_INCLUDE_DIR} ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
set(PLATFORM_LIBRARIES
    ${ARCHIVES} ${DEVICES_LIBRARIES} ${TEXT_LIBRARIES} z BulletCollision LinearMath
    Recast Detour DetourCrowd DetourTileCache tinygltf spdlog::spdlog_header_only Threads::Threads ${CMAKE_DL_LIBS})
