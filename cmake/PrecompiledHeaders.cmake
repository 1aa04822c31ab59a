# Precompiled headers: nearly every source includes Qt's and the standard library's headers, whose
# parsing is most of a file's compile time. Each set below is compiled once per build folder and used
# by every target that names it; targets that share a set compile with the same definitions and
# flags, which a precompiled header requires. GCC only: the fuzz and sanitizer builds (clang, other
# flags per target) compile the headers as usual.
option(TALVEN_PRECOMPILED_HEADERS "Precompile the Qt and standard library headers" ON)

set(TALVEN_PCH_CORE <QString> <QStringList> <QByteArray> <QHash> <QSet> <QDate> <QFile> <QFileInfo>
    <QDir> <QRegularExpression> <vector> <optional> <algorithm> <array> <functional> <memory> <utility>)
set(TALVEN_PCH_WIDGETS ${TALVEN_PCH_CORE} <QWidget> <QDialog> <QMessageBox> <QPushButton> <QLineEdit>
    <QLabel> <QKeyEvent> <QFileDialog> <QHeaderView> <QApplication>)
set(TALVEN_PCH_GTEST ${TALVEN_PCH_CORE} <gtest/gtest.h> <QTemporaryDir>)
set(TALVEN_PCH_QTEST ${TALVEN_PCH_WIDGETS} <QTest> <QTimer> <QTemporaryDir>)

# talven_precompiled_headers(TARGET SET): TARGET uses the headers of SET (CORE, WIDGETS, GTEST or
# QTEST). The first target of a set compiles them; later ones reuse that target's result when
# SHARED is given (their definitions and flags must equal the first one's).
function(talven_precompiled_headers target set)
  cmake_parse_arguments(ARG "SHARED" "" "" ${ARGN})
  if(NOT TALVEN_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR TALVEN_BUILD_FUZZ)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY TALVEN_PCH_OWNER_${set})
  if(ARG_SHARED AND owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${TALVEN_PCH_${set}})
    if(ARG_SHARED)
      set_property(GLOBAL PROPERTY TALVEN_PCH_OWNER_${set} ${target})
    endif()
  endif()
endfunction()
