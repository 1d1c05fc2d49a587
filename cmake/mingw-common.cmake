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

if(NOT TOLVANE_MINGW_QT)
  # The runtime libraries go into each program, so that it runs without
  # the compiler's DLLs beside it (Wine's prefix has none of them).
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

  # No Qt for Windows here: only what builds without it.
  set(TOLVANE_QT_FREE ON CACHE BOOL "Build only the parts below Qt" FORCE)
else()
  # The whole program against a Qt for Windows (scripts/build-qt-windows
  # finds or makes one). Qt's DLLs use the compiler's shared runtime, so
  # the programs use it too (libstdc++-6.dll, libgcc_s_seh-1.dll and
  # libwinpthread-1.dll beside them): one C++ runtime per process.
  set(TOLVANE_QT_WINDOWS "" CACHE PATH "Prefix of Qt 6 for Windows (lib/cmake/Qt6, bin/Qt6Core.dll)")
  if(NOT TOLVANE_QT_WINDOWS AND DEFINED ENV{TOLVANE_QT_WINDOWS})
    set(TOLVANE_QT_WINDOWS "$ENV{TOLVANE_QT_WINDOWS}" CACHE PATH "" FORCE)
  endif()
  if(NOT EXISTS "${TOLVANE_QT_WINDOWS}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "TOLVANE_QT_WINDOWS must name a Qt for Windows prefix "
                        "(scripts/build-qt-windows prints one); it is '${TOLVANE_QT_WINDOWS}'")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${TOLVANE_QT_WINDOWS})
  # libical for Windows (scripts/build-libical-windows prints its prefix):
  # its headers for the build, its DLL for the tests and the packages.
  set(TOLVANE_LIBICAL_WINDOWS "" CACHE PATH "Prefix of libical for Windows (bin/libical.dll, include/libical)")
  if(NOT TOLVANE_LIBICAL_WINDOWS AND DEFINED ENV{TOLVANE_LIBICAL_WINDOWS})
    set(TOLVANE_LIBICAL_WINDOWS "$ENV{TOLVANE_LIBICAL_WINDOWS}" CACHE PATH "" FORCE)
  endif()
  if(TOLVANE_LIBICAL_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TOLVANE_LIBICAL_WINDOWS})
  endif()
  list(APPEND CMAKE_PREFIX_PATH ${TOLVANE_QT_WINDOWS})
  # The Linux Qt runs moc, rcc, uic and the translation tools.
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt for the build tools")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake CACHE PATH "")
  if(NOT CMAKE_LIBRARY_ARCHITECTURE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "" FORCE)
  endif()
  # The compiler's runtime DLLs, for the tests under Wine and for packaging.
  file(GLOB tolvane_gcc_dirs /usr/lib/gcc/${TOLVANE_MINGW_TRIPLE}/*-posix)
  list(SORT tolvane_gcc_dirs)
  list(POP_BACK tolvane_gcc_dirs tolvane_gcc_dir)
  set(TOLVANE_MINGW_RUNTIME_DIRS ${tolvane_gcc_dir} /usr/${TOLVANE_MINGW_TRIPLE}/lib
      CACHE INTERNAL "Folders of libstdc++-6.dll, libgcc_s_*.dll and libwinpthread-1.dll")
endif()

# CTest runs the test programs under Wine when it is there (64-bit only).
if(TOLVANE_MINGW_TRIPLE MATCHES "^x86_64")
  # Debian keeps wine64 out of the PATH.
  find_program(TOLVANE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
  if(TOLVANE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLVANE_WINE})
  endif()
endif()
