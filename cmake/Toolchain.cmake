# Compiler settings and the helpers that every folder's build file uses.

option(PELMORA_SANITIZE "Build with ASan and UBSan" OFF)
option(PELMORA_TSAN "Build with ThreadSanitizer" OFF)
option(PELMORA_FUZZ "Build only the fuzz targets, with clang's libFuzzer, ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option structs are filled by designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 sees overlapping copies in ordinary std::string concatenation (GCC bug 105329).
    add_compile_options(-Wno-restrict -fpch-preprocess)
endif()

if(PELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(PELMORA_SANITIZED)
endif()

if(PELMORA_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_compile_definitions(PELMORA_SANITIZED)
endif()

if(PELMORA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "The fuzz targets need clang, whose libFuzzer g++ lacks")
    endif()
    # clang 14 cannot emit the function check for some coroutines ("a difference across sections").
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it hold precompiled headers. The check
    # of include times stays on: a header that changes while a file compiles would otherwise be cached with an object
    # built from its old text.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# The libraries never leave the build folder, so they need only list their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Programs find their data beside themselves, so nothing compiled knows where the checkout is.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

set(PELMORA_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# Sets `result` to the sources under the given folders, without the programs' main.cpp.
function(pelmora_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Adds an object library that includes every header under the given folders once, one source for each folder, so
# that no header goes uncompiled because nothing includes it yet.
function(pelmora_header_check target)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(sources)
    foreach(header ${headers})
        get_filename_component(folder ${header} DIRECTORY)
        string(MAKE_C_IDENTIFIER ${folder} name)
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${name}.cpp)
        if(NOT source IN_LIST sources)
            list(APPEND sources ${source})
            set(content_${name})
        endif()
        string(APPEND content_${name} "#include \"${header}\"\n")
    endforeach()
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        file(CONFIGURE OUTPUT ${source} CONTENT "${content_${name}}" @ONLY)
    endforeach()
    add_library(${target} OBJECT ${sources})
endfunction()
