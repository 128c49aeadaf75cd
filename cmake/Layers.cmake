# mirebloom_layer(<folder> [SHARED] [MODULE_CODE] [USES <target>...] [PRIVATE <library>...])
#
# Makes a library of every source in a folder, named after it: host/core becomes host_core. A layer sees the headers of
# the layers that it uses and no others, so an include that points the wrong way fails to build.
function(mirebloom_layer folder)
    cmake_parse_arguments(ARG "SHARED;MODULE_CODE" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${directory} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${view})
        target_link_libraries(${target} INTERFACE ${ARG_USES})
        return()
    endif()

    if(ARG_SHARED)
        add_library(${target} SHARED ${sources})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${view})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_MODULE_CODE)
        mirebloom_compile_for_module(${target})
    endif()
endfunction()

# A module keeps its names to itself, and has no "unique" symbols, which would keep it loaded for good.
function(mirebloom_compile_for_module target)
    target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden
                                             $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

# mirebloom_module_code(<target> <source> [USES <target>...]): the shared object of a module.
function(mirebloom_module_code target source)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    add_library(${target} MODULE ${source})
    mirebloom_compile_for_module(${target})
    target_link_libraries(${target} PRIVATE runtime ${ARG_USES})
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic,--exclude-libs,ALL $<$<CONFIG:Release>:-s>)
    # Under clang's address sanitizer its runtime is in the program alone, so a module leaves its names undefined.
    if(NOT MIREBLOOM_FUZZ)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    # The runtime is in the process before any module is.
    set_target_properties(${target} PROPERTIES SKIP_BUILD_RPATH ON LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
