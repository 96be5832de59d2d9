# The browser build's page, in ${PROJECT_BINARY_DIR}/page: a folder for any static web host. It holds the page
# (dist/web), the game compiled to WebAssembly, and the baked content, its fonts among them, as two packages: the first
# stage, which the page downloads before the game starts, and the rest; and the icons and the service worker that make
# it installable and offline.

set(GRAVELIGHT_HOST_CONTENT ${PROJECT_SOURCE_DIR}/build/content CACHE PATH
    "The content as the desktop build's bake makes it; the browser's is the same")
set(page ${PROJECT_BINARY_DIR}/page)
set(store_script ${PROJECT_SOURCE_DIR}/src/platform/services/indexed_db_store.js)
set(hook_script ${PROJECT_SOURCE_DIR}/src/app/web/page_hook.js)
set(files_script ${PROJECT_SOURCE_DIR}/src/platform/content/compressed_files.js)

add_executable(gravelight src/app/main_browser.cpp)
target_precompile_headers(gravelight REUSE_FROM platform)
target_link_libraries(gravelight PRIVATE app)
set_target_properties(gravelight PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js
    LINK_DEPENDS "${store_script};${hook_script};${files_script}"
    # The linker's optimiser loads Debian's node modules, which Debian's node finds by itself, and another node not.
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
# The stack holds a scene load's deepest calls; the memory grows with the content that is loaded.
target_link_options(gravelight PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sTOTAL_STACK=8388608 -sFORCE_FILESYSTEM=1 -sLZ4=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=[ccall]
    # The probe's exports lie in a library that nothing else calls into: named here, the linker keeps them.
    -sEXPORTED_FUNCTIONS=[_main,_gravelight_probe_scene,_gravelight_probe_find,_gravelight_probe_tagged,_gravelight_probe_frame,_gravelight_probe_way,_gravelight_probe_popup]
    --pre-js ${store_script} "SHELL:--post-js ${hook_script}" "SHELL:--post-js ${files_script}")

# package(NAME FOLDER MOUNT DEPENDENCY...): the folder's files as NAME.data, mounted at MOUNT by NAME.js. The pictures'
# baked rasters stay out: a phone's canvas shows the pictures above their own size, where they are drawn from their
# files, so the rasters would only add to the download and to the page's memory. The files stay compressed in the
# page's memory, in blocks of 2 kB that are inflated as they are read (the game is linked with -sLZ4=1 for that): the
# models, most of the content, keep less than half their size so, and a file is read only when a scene first needs it.
function(package name folder mount)
    add_custom_command(
        OUTPUT ${page}/${name}.data ${page}/${name}.js
        COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager ${page}/${name}.data --preload ${folder}@${mount}
                --exclude *.ledger.json *.raster --lz4 --js-output=${page}/${name}.js
        DEPENDS ${ARGN}
        COMMENT "Packing ${name} for the page")
endfunction()

if(NOT EXISTS ${GRAVELIGHT_HOST_CONTENT}/.ledger.json)
    message(FATAL_ERROR "${GRAVELIGHT_HOST_CONTENT} holds no baked content: build the desktop's first (./run --web does)")
endif()
# The content in two stages: what the title, the opening and the first town need, which the page waits for, and the
# rest, which it fetches while the game plays; the game holds back a scene whose file has not come.
set(stages ${PROJECT_BINARY_DIR}/stages)
add_custom_command(
    OUTPUT ${stages}/opening.txt
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/web_stages ${GRAVELIGHT_HOST_CONTENT}/.. ${stages} > ${stages}.txt
    DEPENDS ${GRAVELIGHT_HOST_CONTENT}/.ledger.json ${PROJECT_SOURCE_DIR}/scripts/web_stages
            ${PROJECT_SOURCE_DIR}/tests/playthroughs/first_minutes.play
    COMMENT "Dividing the content into stages")
package(first ${stages}/first /content ${stages}/opening.txt)
package(later ${stages}/later /content ${stages}/opening.txt)

file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/dist/web/*)
set(page_copies)
foreach(file IN LISTS page_files)
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT ${page}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${page}/${name} DEPENDS ${file})
    list(APPEND page_copies ${page}/${name})
endforeach()

add_custom_target(page ALL DEPENDS ${page}/first.data ${page}/later.data ${page_copies})
add_dependencies(gravelight page)

# The script player, in a page of its own beside the game's: playtest.html?script=NAME.play&seed=N plays a script of
# tests/playthroughs, or of the folder given as GRAVELIGHT_WEB_SCRIPTS, and shows the state it ends in, to be set beside
# the desktop's.
set(GRAVELIGHT_WEB_SCRIPTS ${PROJECT_SOURCE_DIR}/tests/playthroughs CACHE PATH "The scripts that playtest.html plays")
set(test_content ${PROJECT_SOURCE_DIR}/build/test_content)
add_library(playtest_library STATIC EXCLUDE_FROM_ALL)
add_folders(playtest_library tools/playtest)
target_include_directories(playtest_library PUBLIC tools)
target_link_libraries(playtest_library PUBLIC app)
add_executable(playtest EXCLUDE_FROM_ALL tools/playtest/main_browser.cpp)
target_precompile_headers(playtest REUSE_FROM platform)
target_link_libraries(playtest PRIVATE playtest_library)
set_target_properties(playtest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js LINK_DEPENDS "${store_script};${files_script}"
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
get_target_property(game_link_options gravelight LINK_OPTIONS)
target_link_options(playtest PRIVATE ${game_link_options})
package(test_content ${test_content} /test_content ${test_content}/.ledger.json)
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${GRAVELIGHT_WEB_SCRIPTS}/*)
package(scripts ${GRAVELIGHT_WEB_SCRIPTS} /scripts ${scripts})
add_custom_command(OUTPUT ${page}/playtest.html
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tools/playtest/playtest.html ${page}/playtest.html
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/playtest/playtest.html)
add_custom_command(OUTPUT ${page}/tool_page.js
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tools/playtest/tool_page.js ${page}/tool_page.js
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/playtest/tool_page.js)
add_custom_target(playtest_page DEPENDS playtest ${page}/test_content.data ${page}/scripts.data ${page}/playtest.html
                  ${page}/tool_page.js)

# The benchmark's page: benchmark.html?case=NAME measures one of the desktop benchmark's scenes, staged by the same code,
# built and linked as the game is, on the content that the game's page loads.
add_executable(benchmark EXCLUDE_FROM_ALL tools/benchmark/scenes.cpp tools/benchmark/main_browser.cpp)
target_precompile_headers(benchmark REUSE_FROM platform)
target_link_libraries(benchmark PRIVATE playtest_library)
set_target_properties(benchmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js LINK_DEPENDS "${store_script};${files_script}"
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
target_link_options(benchmark PRIVATE ${game_link_options})
add_custom_command(OUTPUT ${page}/benchmark.html
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/tools/benchmark/benchmark.html ${page}/benchmark.html
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/benchmark/benchmark.html)
add_custom_target(benchmark_page DEPENDS benchmark ${page}/test_content.data ${page}/benchmark.html ${page}/tool_page.js)
# Last, since the worker lists every file of the page with a digest of them all.
add_custom_command(TARGET gravelight POST_BUILD
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/web_offline ${page} ${GRAVELIGHT_HOST_CONTENT}
    COMMENT "Making the page installable and offline")
