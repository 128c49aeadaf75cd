set(MIREBLOOM_BAKE_CACHE ${PROJECT_SOURCE_DIR}/build/bake-cache CACHE PATH "Baked files that all presets share")
set(MIREBLOOM_PACKAGE ${PROJECT_BINARY_DIR}/${MIREBLOOM_PACKAGE_DIR})

# Bakes one source to `output`, which is returned without its source's endings and with its own.
function(_mirebloom_bake source output result)
    set(bakers ${PROJECT_SOURCE_DIR}/cmake)
    if(source MATCHES "\\.svg(\\.py)?$")
        string(REGEX REPLACE "\\.svg(\\.py)?$" "" output ${output})
        if(NOT output MATCHES "\\.jpg$")
            string(APPEND output .png)
        endif()
        set(baker ${bakers}/bake_picture.py)
    elseif(source MATCHES "\\.xml\\.py$")
        string(REGEX REPLACE "\\.py$" "" output ${output})
        set(baker ${bakers}/bake_text.py)
    elseif(source MATCHES "\\.abc$")
        string(REGEX REPLACE "\\.abc$" ".ogg" output ${output})
        set(baker ${bakers}/bake_sound.py)
    endif()

    if(NOT baker)
        add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
    else()
        file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR} ${source})
        string(MD5 key ${output})
        set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${key}.d)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${MIREBLOOM_PYTHON} -B ${baker} ${source} ${output} --cache ${MIREBLOOM_BAKE_CACHE} --depfile ${depfile}
            DEPENDS ${source} ${baker} ${bakers}/baking.py
            DEPFILE ${depfile}
            COMMENT "Baking ${label}")
    endif()
    set(${result} ${output} PARENT_SCOPE)
endfunction()

# Bakes every source of a folder into `destination`, once however many modules ask, and returns the baked files.
function(_mirebloom_bake_folder folder destination result)
    string(MAKE_C_IDENTIFIER bake_${folder} target)
    if(NOT TARGET ${target})
        set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
        set(outputs)
        foreach(name IN LISTS names)
            if(NOT name MATCHES "\\.pyc?$" OR name MATCHES "\\.(svg|xml)\\.py$")
                _mirebloom_bake(${root}/${name} ${destination}/${name} output)
                list(APPEND outputs ${output})
            endif()
        endforeach()
        add_custom_target(${target} DEPENDS ${outputs})
        set_target_properties(${target} PROPERTIES BAKED_FILES "${outputs}")
    endif()
    get_target_property(outputs ${target} BAKED_FILES)
    set(${result} ${outputs} PARENT_SCOPE)
    set(${result}_TARGET ${target} PARENT_SCOPE)
endfunction()

add_custom_target(package_files ALL)

# mirebloom_module(<folder> [FILE <name>] [CODE <target>] [WITH <folder>...] [MERGE <folder>...] [BORROW <file>...]
#                  [INTO <directory>])
#
# Bakes a folder into the module <folder's last name>.qfm of the package. The files of a WITH folder are packed under
# that folder's last name, those of a MERGE folder beside the module's own. BORROW names baked files of a module
# that was declared earlier, by their paths from content/, and packs them under those paths.
function(mirebloom_module folder)
    cmake_parse_arguments(ARG "" "FILE;CODE;INTO" "WITH;MERGE;BORROW" ${ARGN})
    cmake_path(GET folder FILENAME name)
    if(NOT ARG_FILE)
        set(ARG_FILE ${name}.qfm)
    endif()
    if(NOT ARG_INTO)
        set(ARG_INTO ${MIREBLOOM_PACKAGE})
    endif()

    set(entries)
    set(inputs)
    foreach(part IN ITEMS ${folder} ${ARG_MERGE} ${ARG_WITH})
        set(baked ${CMAKE_CURRENT_BINARY_DIR}/baked/${part})
        _mirebloom_bake_folder(${part} ${baked} files)
        list(APPEND inputs ${files} ${files_TARGET})
        if(part IN_LIST ARG_WITH)
            cmake_path(GET baked PARENT_PATH baked)
        endif()
        foreach(file IN LISTS files)
            file(RELATIVE_PATH entry ${baked} ${file})
            list(APPEND entries ${entry}=${file})
        endforeach()
    endforeach()
    foreach(entry IN LISTS ARG_BORROW)
        string(REGEX MATCH "^[^/]+" lender ${entry})
        list(APPEND inputs ${CMAKE_CURRENT_BINARY_DIR}/baked/${entry} bake_${lender})
        list(APPEND entries ${entry}=${CMAKE_CURRENT_BINARY_DIR}/baked/${entry})
    endforeach()
    if(ARG_CODE)
        list(APPEND entries module.so=$<TARGET_FILE:${ARG_CODE}>)
    endif()

    set(packer ${PROJECT_SOURCE_DIR}/cmake/pack_module.py)
    add_custom_command(
        OUTPUT ${ARG_INTO}/${ARG_FILE}
        COMMAND ${MIREBLOOM_PYTHON} ${packer} ${ARG_INTO}/${ARG_FILE} ${entries}
        DEPENDS ${inputs} ${ARG_CODE} ${packer}
        COMMENT "Packing ${ARG_FILE}")
    string(MAKE_C_IDENTIFIER pack_${ARG_FILE} target)
    add_custom_target(${target} ALL DEPENDS ${ARG_INTO}/${ARG_FILE})
    if(ARG_INTO STREQUAL MIREBLOOM_PACKAGE)
        add_dependencies(package_files ${target})
    endif()
endfunction()

# mirebloom_files(<folder> [INTO <directory>]): bakes a folder into loose files of the package.
function(mirebloom_files folder)
    cmake_parse_arguments(ARG "" "INTO" "" ${ARGN})
    if(NOT ARG_INTO)
        set(ARG_INTO ${MIREBLOOM_PACKAGE})
    endif()
    _mirebloom_bake_folder(${folder} ${ARG_INTO} files)
    add_dependencies(package_files ${files_TARGET})
endfunction()
