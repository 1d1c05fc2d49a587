# 64-bit Windows programs from Debian's mingw-w64 (x86_64-w64-mingw32),
# POSIX thread model. Only the parts below Qt build this way
# (TOLVANE_QT_FREE, set here); the tests run under wine64
# (scripts/test-windows).
set(TOLVANE_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
