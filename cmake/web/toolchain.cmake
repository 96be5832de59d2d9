# The browser build: emscripten's own toolchain, wherever its package put it.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed OR NOT emscripten_root)
    message(FATAL_ERROR "emscripten is not installed: ./run --web installs it")
endif()
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
