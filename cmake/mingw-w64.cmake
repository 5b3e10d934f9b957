# Cross-builds for 64-bit Windows with Debian's mingw-w64 and runs the
# results through Wine. GoogleTest needs std::mutex, which the posix thread
# model of mingw-w64 has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The C and C++ runtimes and winpthread go into every executable, so that
# a program imports nothing but the DLLs that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CTest and GoogleTest's discovery run every Windows executable through
# Wine, in a prefix of the build tree's own.
cmake_path(SET RunInWine NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/run-in-wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix ${RunInWine})
