# The browser build's page, in ${PROJECT_BINARY_DIR}/page: a folder for any static web host. It holds the page
# (dist/web), the game compiled to WebAssembly, and the baked content and the fonts as packages that the page
# downloads before the game starts.

set(GRAVELIGHT_HOST_CONTENT ${PROJECT_SOURCE_DIR}/build/content CACHE PATH
    "The content as the desktop build's bake makes it; the browser's is the same")
set(page ${PROJECT_BINARY_DIR}/page)
set(store_script ${PROJECT_SOURCE_DIR}/src/platform/services/indexed_db_store.js)

add_executable(gravelight src/app/main_browser.cpp)
target_precompile_headers(gravelight REUSE_FROM platform)
target_link_libraries(gravelight PRIVATE app)
set_target_properties(gravelight PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js LINK_DEPENDS ${store_script}
    # The linker's optimiser loads Debian's node modules, which Debian's node finds by itself, and another node not.
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
# The stack holds a scene load's deepest calls; the memory grows with the content that is loaded.
target_link_options(gravelight PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=8388608 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=[]
    --pre-js ${store_script})

# package(NAME FOLDER MOUNT DEPENDENCY...): the folder's files as NAME.data, mounted at MOUNT by NAME.js.
function(package name folder mount)
    add_custom_command(
        OUTPUT ${page}/${name}.data ${page}/${name}.js
        COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${page}/${name}.data --preload ${folder}@${mount}
                --exclude *.ledger.json --js-output=${page}/${name}.js
        DEPENDS ${ARGN}
        COMMENT "Packing ${name} for the page")
endfunction()

if(NOT EXISTS ${GRAVELIGHT_HOST_CONTENT}/.ledger.json)
    message(FATAL_ERROR "${GRAVELIGHT_HOST_CONTENT} holds no baked content: build the desktop's first (./run --web does)")
endif()
package(content ${GRAVELIGHT_HOST_CONTENT} /content ${GRAVELIGHT_HOST_CONTENT}/.ledger.json)

set(fonts ${PROJECT_BINARY_DIR}/fonts)
add_custom_command(
    OUTPUT ${fonts}/faces.json
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${fonts} -P ${PROJECT_SOURCE_DIR}/cmake/web/fonts.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/fonts.cmake
    COMMENT "Gathering the fonts")
package(fonts ${fonts} /content/fonts ${fonts}/faces.json)

file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/dist/web/*)
set(page_copies)
foreach(file IN LISTS page_files)
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT ${page}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${page}/${name} DEPENDS ${file})
    list(APPEND page_copies ${page}/${name})
endforeach()

add_custom_target(page ALL DEPENDS ${page}/content.data ${page}/fonts.data ${page_copies})
add_dependencies(gravelight page)
