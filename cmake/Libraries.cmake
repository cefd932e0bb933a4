# How a folder becomes a target.

# Parsing Qt's headers is most of the compile time, so they are parsed once for everybody.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/precompiled.cpp" CONTENT "// Carries the precompiled header.\n")
add_library(fw_precompiled OBJECT "${CMAKE_BINARY_DIR}/precompiled.cpp")
target_link_libraries(fw_precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(fw_precompiled PRIVATE
    <algorithm> <array> <filesystem> <functional> <memory> <optional> <ranges> <span> <string> <vector>
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGroupBox> <QLabel>
    <QLineEdit> <QMainWindow> <QMenu> <QMouseEvent> <QPainter> <QPushButton> <QRadioButton> <QScrollBar> <QTimer>
    <QToolButton>)

# Every source file below a folder, noticed again at each build.
function(fw_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(fw_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # moc runs again only when a file it has already read changes, so it would miss one that the glob has just found.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    target_precompile_headers(${target} REUSE_FROM fw_precompiled)
endfunction()

# fw_library(<folder> <what it may include>...) makes the library fw_<folder>.
function(fw_library folder)
    fw_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(fw_${folder} STATIC ${sources} "${CMAKE_BINARY_DIR}/precompiled.cpp")
    target_include_directories(fw_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(fw_${folder} PUBLIC ${ARGN})
    if(ARGN)
        fw_use_qt(fw_${folder})
    endif()
endfunction()
