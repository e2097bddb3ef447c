# How a folder becomes a target.

# A precompiled header that many targets share. It is built once, as the target `pch_<name>`.
function(delmaro_precompiled name)
    cmake_parse_arguments(arg "" "" "USES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/pch.cpp" CONTENT "// Only the precompiled header is built from this file.\n")
    add_library(pch_${name} OBJECT "${CMAKE_BINARY_DIR}/pch.cpp")
    target_link_libraries(pch_${name} PUBLIC ${arg_USES})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    algorithm array chrono functional map memory optional ranges set span string unordered_map variant vector
    QDateTime QHash QMap QString QStringList)
set(widget_headers
    ${core_headers} QAction QApplication QBoxLayout QCheckBox QComboBox QGridLayout QKeyEvent QLabel QLineEdit
    QListWidget QMenu QPainter QPushButton QTableView QWidget)
delmaro_precompiled(core USES Qt6::Core HEADERS ${core_headers})
delmaro_precompiled(widgets USES Qt6::Widgets HEADERS ${widget_headers})

# Every source and resource file below `folder`, except those below the subfolders that follow.
function(delmaro_sources result folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.qrc")
    foreach(excepted IN LISTS ARGN)
        list(FILTER found EXCLUDE REGEX "/${folder}/${excepted}(/|$)")
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# delmaro_library(<name> <folder> [WIDGETS] [EXCEPT <subfolder>...] [USES <library>...])
function(delmaro_library name folder)
    cmake_parse_arguments(arg "WIDGETS" "" "EXCEPT;USES" ${ARGN})
    delmaro_sources(sources ${folder} ${arg_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core)
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()
