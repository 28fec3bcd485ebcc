# Language level, warnings and Qt defines shared by every target of ours.
add_library(tesra_common INTERFACE)
target_compile_features(tesra_common INTERFACE cxx_std_17)
target_compile_options(tesra_common INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_compile_definitions(tesra_common INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

set(TESRA_BUNDLE_DIR "${PROJECT_SOURCE_DIR}/bundle")
target_compile_definitions(tesra_common INTERFACE TESRA_SOURCE_BUNDLE="${TESRA_BUNDLE_DIR}")

# tesra_add_test(name SOURCES a.cpp ... LIBS lib ...)
# Builds one Qt Test executable and registers it with the environment every test needs:
# no display, and a settings store of its own under the build folder.
function(tesra_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tesra_common Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE TESRA_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    set(home "${PROJECT_BINARY_DIR}/test-home/${name}")
    add_test(NAME ${name} COMMAND sh "${PROJECT_SOURCE_DIR}/cmake/run-isolated.sh" "${home}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;TESRA_RESOURCES=${TESRA_BUNDLE_DIR}")
endfunction()
