# 64-bit Windows programs from Debian's mingw-w64, the whole program
# against Qt 6 for Windows: TOLVANE_QT_WINDOWS (a cache entry or the
# variable in the environment) names its prefix; scripts/build-qt-windows
# finds or builds one. Tests run under wine64 (scripts/test-windows).
set(TOLVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(TOLVANE_MINGW_QT ON)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
