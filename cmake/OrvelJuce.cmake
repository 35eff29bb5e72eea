# JUCE's modules are compiled once per configuration into two static libraries:
# orvel_juce_base (no GUI modules) and orvel_juce_gui (all modules the application uses).
# Our own libraries only see the modules' headers, so a library can promise that it links
# no GUI module, and the module code is not compiled again for every test program.

set(ORVEL_BASE_MODULES juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices)
set(ORVEL_GUI_MODULES ${ORVEL_BASE_MODULES} juce_graphics juce_gui_basics juce_gui_extra)

# Settings every translation unit that includes a JUCE header must agree on.
add_library(orvel_juce_options INTERFACE)
target_compile_definitions(orvel_juce_options INTERFACE
    JUCE_STANDALONE_APPLICATION=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_WEB_BROWSER=1
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_XCURSOR=0)

function(_orvel_add_module_library name)
    add_library(${name} STATIC)
    target_link_libraries(${name}
        PRIVATE ${ARGN}
        PUBLIC orvel_juce_options juce::juce_recommended_config_flags)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # What linking the modules would have given a target, minus their sources.
    target_include_directories(${name} INTERFACE
        $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} INTERFACE
        $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
endfunction()

set(_base_targets)
foreach(module IN LISTS ORVEL_BASE_MODULES)
    list(APPEND _base_targets juce::${module})
endforeach()
set(_gui_targets)
foreach(module IN LISTS ORVEL_GUI_MODULES)
    list(APPEND _gui_targets juce::${module})
endforeach()

_orvel_add_module_library(orvel_juce_base ${_base_targets})
_orvel_add_module_library(orvel_juce_gui ${_gui_targets})
target_link_libraries(orvel_juce_gui PUBLIC
    juce::pkgconfig_JUCE_IMG_LINUX_DEPS
    juce::pkgconfig_JUCE_BROWSER_LINUX_DEPS)

# Headers-only views of the two module sets, for our own libraries: the module library's
# include folders, with the modules' folder replaced by modules_dir.
function(_orvel_add_header_view name modules_target modules_dir)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE
        ${modules_dir}
        $<FILTER:$<TARGET_PROPERTY:${modules_target},INCLUDE_DIRECTORIES>,EXCLUDE,^${JUCE_MODULES_DIR}/?$>)
    target_compile_definitions(${name} INTERFACE
        $<TARGET_PROPERTY:${modules_target},COMPILE_DEFINITIONS>)
    target_link_libraries(${name} INTERFACE orvel_juce_options)
endfunction()

# JUCE's folder holds every module, so the base view gets a folder of its own that links to
# the base modules alone: a GUI module included where only the base view is seen (the core
# library, and the programs built on it) stops the compile.
set(ORVEL_BASE_MODULES_DIR ${CMAKE_BINARY_DIR}/juce_base_modules)
file(MAKE_DIRECTORY ${ORVEL_BASE_MODULES_DIR})
foreach(module IN LISTS ORVEL_BASE_MODULES)
    file(CREATE_LINK ${JUCE_MODULES_DIR}/${module} ${ORVEL_BASE_MODULES_DIR}/${module} SYMBOLIC)
endforeach()

_orvel_add_header_view(orvel_juce_base_headers orvel_juce_base ${ORVEL_BASE_MODULES_DIR})
_orvel_add_header_view(orvel_juce_gui_headers orvel_juce_gui ${JUCE_MODULES_DIR})

# Warnings as errors for our own code only.
add_library(orvel_warnings INTERFACE)
target_link_libraries(orvel_warnings INTERFACE juce::juce_recommended_warning_flags)
target_compile_options(orvel_warnings INTERFACE -Werror)

# Nearly every source of ours includes some of JUCE's module headers, which cost most of its
# compile time; the two libraries compile the headers they see once, as a precompiled
# header. (Not the test programs: a precompiled header is some 360 MB, and one per program
# would fill a small disk for little gain.) The sources still include what they use, so the
# build stays right without them (-DORVEL_PRECOMPILE_HEADERS=OFF).
option(ORVEL_PRECOMPILE_HEADERS "Compile the JUCE module headers once per target" ON)

set(ORVEL_BASE_MODULE_HEADERS)
foreach(module IN LISTS ORVEL_BASE_MODULES)
    list(APPEND ORVEL_BASE_MODULE_HEADERS <${module}/${module}.h>)
endforeach()
set(ORVEL_GUI_MODULE_HEADERS)
foreach(module IN LISTS ORVEL_GUI_MODULES)
    list(APPEND ORVEL_GUI_MODULE_HEADERS <${module}/${module}.h>)
endforeach()

function(orvel_precompile_headers target)
    if(ORVEL_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Our keys are juce::Identifier constants, made while the program's statics are initialised,
# and an Identifier pools its text in JUCE's string pool, which reads JUCE's clock: the
# module code is initialised first (its objects come first on the link line), whatever
# order the linker would have pulled it in.
function(orvel_initialise_juce_first target module_library)
    target_link_options(${target} PRIVATE
        "LINKER:--whole-archive" "$<TARGET_FILE:${module_library}>" "LINKER:--no-whole-archive")
endfunction()

# A test or tool program: JUCE's console-app helper (it links the platform libraries the
# modules need). Our libraries come first on the link line, the module library last.
#   orvel_add_program(target MODULES orvel_juce_base LIBS ... SOURCES ...)
function(orvel_add_program target)
    cmake_parse_arguments(ARG "" "MODULES" "LIBS;SOURCES" ${ARGN})
    juce_add_console_app(${target})
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${ARG_MODULES} orvel_warnings)
    orvel_initialise_juce_first(${target} ${ARG_MODULES})
endfunction()
