# What the two mingw-w64 toolchain files share; TOLVANE_MINGW_TRIPLE names
# the target.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TOLVANE_MINGW_TRIPLE})

# Debian ships each compiler in two thread models; the POSIX one has
# std::thread and std::this_thread::sleep_for, which the settings lock
# uses.
find_program(CMAKE_CXX_COMPILER NAMES ${TOLVANE_MINGW_TRIPLE}-g++-posix ${TOLVANE_MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${TOLVANE_MINGW_TRIPLE}-gcc-posix ${TOLVANE_MINGW_TRIPLE}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${TOLVANE_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOLVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime libraries go into each program, so that it runs without
# the compiler's DLLs beside it (Wine's prefix has none of them).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# No Qt for Windows here: only what builds without it.
set(TOLVANE_QT_FREE ON CACHE BOOL "Build only the parts below Qt" FORCE)

# CTest runs the test programs under Wine when it is there (64-bit only).
if(TOLVANE_MINGW_TRIPLE MATCHES "^x86_64")
  # Debian keeps wine64 out of the PATH.
  find_program(TOLVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
  if(TOLVANE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLVANE_WINE})
  endif()
endif()
