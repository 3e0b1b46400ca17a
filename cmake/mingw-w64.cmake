# Cross-compiles for 64-bit Windows with Debian's mingw-w64 and runs the
# results under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Self-contained executables: wine then needs no mingw runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)

# The static Qt for Windows that scripts/build-qt-windows.sh builds; its
# tools (moc, rcc, uic) are the host's own.
if(HATCHLEX_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${HATCHLEX_QT_PREFIX})
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  set(Qt6_DIR ${HATCHLEX_QT_PREFIX}/lib/cmake/Qt6)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
