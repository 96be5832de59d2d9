# cmake -DOUTPUT=FOLDER -P fonts.cmake: puts the faces that the game draws with (the families of src/platform/ui/font.cpp)
# into a folder, taken from the system's fonts, with the index of faces that the browser build reads: faces.json.
set(faces
    "Noto Sans CJK JP|regular" "Noto Sans CJK JP|bold" "Noto Serif CJK JP|bold"
    "Noto Sans CJK KR|regular" "Noto Sans CJK KR|bold" "Noto Serif CJK KR|bold"
    "Berenika|bold")
set(weight_regular 80)
set(weight_bold 200)

file(MAKE_DIRECTORY ${OUTPUT})
set(index "")
foreach(face IN LISTS faces)
    string(REPLACE "|" ";" face "${face}")
    list(GET face 0 family)
    list(GET face 1 weight)
    execute_process(COMMAND fc-list --format "%{file}|%{index}\n" ":family=${family}:weight=${weight_${weight}}:slant=0"
                    OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "^[^\n]+" found "${found}")
    if(NOT found)
        message(FATAL_ERROR "The font \"${family}\" (${weight}) is not installed")
    endif()
    string(REPLACE "|" ";" found "${found}")
    list(GET found 0 path)
    list(GET found 1 number)
    cmake_path(GET path FILENAME name)
    if(NOT EXISTS ${OUTPUT}/${name})
        file(COPY_FILE ${path} ${OUTPUT}/${name} ONLY_IF_DIFFERENT)
    endif()
    list(APPEND index "{\"family\": \"${family}\", \"weight\": \"${weight}\", \"file\": \"${name}\", \"index\": ${number}}")
endforeach()
list(JOIN index ",\n " index)
file(WRITE ${OUTPUT}/faces.json.new "[${index}]\n")
file(COPY_FILE ${OUTPUT}/faces.json.new ${OUTPUT}/faces.json ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}/faces.json.new)
