# 32-bit Windows programs from Debian's mingw-w64 (i686-w64-mingw32),
# POSIX thread model. Built to compile and link only: 32-bit programs
# cannot run under this kernel's Wine.
set(TOLVANE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
