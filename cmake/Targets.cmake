# A folder with a CMakeLists.txt is one target, named after its path: engine/core is `engine_core`.
# Its sources are the files in it and in the sub-folders that have no CMakeLists.txt of their own.

# Adds every folder below the given roots that has a CMakeLists.txt.
function(wb_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${root}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

function(wb_folder_path out)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(wb_folder_target out)
    wb_folder_path(path)
    string(REPLACE "/" "_" name "${path}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(wb_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "*.cpp" "*.h")
    file(GLOB_RECURSE lists "CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${folder}")
            list(FILTER sources EXCLUDE REGEX "^${pattern}/")
        endif()
    endforeach()
    set(${out} "${sources}" PARENT_SCOPE)
endfunction()

function(wb_precompiled_set name)
    cmake_parse_arguments(ARG "" "" "HEADERS;USES" ${ARGN})
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp")
    target_link_libraries(${name} PUBLIC wb_base ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(WB_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(wb_precompiled_headers)
    add_library(wb_base INTERFACE)
    target_include_directories(wb_base INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(wb_base INTERFACE fmt::fmt glm::glm Threads::Threads)
    target_compile_definitions(wb_base INTERFACE GLM_FORCE_CTOR_INIT QT_NO_KEYWORDS)
    wb_precompiled_set(wb_pch HEADERS ${WB_COMMON_HEADERS})
    wb_precompiled_set(wb_pch_qt USES Qt6::Quick HEADERS ${WB_COMMON_HEADERS}
                       <QGuiApplication> <QImage> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>)
endfunction()

function(wb_test_precompiled_headers)
    wb_precompiled_set(wb_pch_test USES GTest::gmock HEADERS ${WB_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# wb_library([QT] [GTEST] USES <libraries its headers include> HIDES <libraries only its sources include>)
# QT adds Qt Quick and moc; GTEST is for test support code.
# Its objects are linked whole, because components register their type names from their own source files.
# Compile options for the folder's sources go on the target `<name>_objects`.
function(wb_library)
    cmake_parse_arguments(ARG "QT;GTEST" "" "USES;HIDES" ${ARGN})
    wb_folder_target(library)
    wb_folder_sources(sources)
    set(name ${library}_objects)
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
    add_library(${library} INTERFACE)
    target_link_libraries(${library} INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC wb_base ${ARG_USES} PRIVATE ${ARG_HIDES})
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::Quick)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_precompile_headers(${name} REUSE_FROM wb_pch_qt)
    elseif(ARG_GTEST)
        target_link_libraries(${name} PUBLIC GTest::gmock)
        target_precompile_headers(${name} REUSE_FROM wb_pch_test)
    else()
        target_precompile_headers(${name} REUSE_FROM wb_pch)
    endif()
endfunction()

# wb_executable(<name> USES <libraries>)
function(wb_executable name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    wb_folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE wb_base ${ARG_USES})
endfunction()

# wb_tests(USES <libraries>): one executable for the folder; each test runs in a process of its own and
# carries the folder's path below tests/ as its label.
function(wb_tests)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    wb_folder_target(name)
    wb_folder_path(path)
    string(REGEX REPLACE "^tests/" "" label "${path}")
    wb_executable(${name} USES GTest::gmock GTest::gtest_main ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM wb_pch_test)
    # A gallery test draws in a real window; scripts/gallery has a display for each one that runs at a time.
    set(resources "")
    if(label MATCHES "^gallery(/|$)")
        set(resources RESOURCE_GROUPS displays:1)
    endif()
    # ThreadSanitizer cannot see inside the libraries that were built without it; see tsan.supp.
    set(environment "")
    if(WAKEBLITZ_SANITIZERS MATCHES "thread")
        set(environment ENVIRONMENT "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp:second_deadlock_stack=1")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS "${label}" TIMEOUT 600 ${resources} ${environment})
endfunction()

# wb_benchmarks(USES <libraries>): one executable for the folder.
function(wb_benchmarks)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    wb_folder_target(name)
    wb_executable(${name} USES bench_support ${ARG_USES})
endfunction()
