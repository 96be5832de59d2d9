find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Only the libraries are taken from pkg-config. Its compiler flags would differ between targets, which all share one
# precompiled header.
pkg_check_modules(DEVICES REQUIRED sdl2 SDL2_image SDL2_ttf glesv2 fontconfig openal sndfile)
# The network library is loaded when it is first used (services/http.cpp), so only its headers are needed here.
pkg_check_modules(SERVICES REQUIRED sqlite3 libcrypto)
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(BULLET REQUIRED bullet)
pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_path(SDL_INCLUDE_DIR SDL.h PATH_SUFFIXES SDL2 REQUIRED)

include_directories(SYSTEM ${SDL_INCLUDE_DIR} ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
set(PLATFORM_LIBRARIES
    ${DEVICES_LIBRARIES} ${SERVICES_LIBRARIES} BulletCollision LinearMath
    Recast Detour DetourCrowd DetourTileCache tinygltf yaml-cpp spdlog::spdlog Threads::Threads ${CMAKE_DL_LIBS})
