# The Qt Test programs that the Windows build (preset mingw64-qt) leaves
# out, each with the reason: what they check exists only on Linux, or they
# check it through Linux-only means. What the Windows build has in their
# place is said with the reason. Each name is followed by its reason;
# tests/CMakeLists.txt builds none of these there and lists them when it
# configures (and in windows-excluded-tests.txt in the build folder).
set(TOLVANE_WINDOWS_EXCLUDED_TESTS
  tst_settings_store
    "its fixtures mount tmpfs folders and use POSIX modes (store_fixtures.h) - tst_win_registry and tst_win_stores test the stores on Windows"
  tst_ini_store
    "its fixtures mount tmpfs folders and use POSIX modes (store_fixtures.h) - tst_win_stores tests the INI store on Windows"
  tst_registry_file
    "the registry's file hive is the Linux store - Windows has the real registry, tested by tst_win_registry"
  tst_concurrent_writes
    "its writer helper and fixtures are POSIX processes and tmpfs folders - tst_win_stores runs two writing programs on Windows"
  tst_startup
    "its instance helper is a POSIX program and its lock paths follow XDG_CONFIG_HOME - on Windows the registry store's lock is in %TEMP%"
  tst_regional_locale
    "it sets LANG and LC_* for a helper - Windows takes the locale from the user's regional settings, not the environment"
  tst_keyboard_atspi
    "it reads the screen reader's view through AT-SPI, the Linux accessibility bus"
  tst_run_main
    "it keeps the settings in XDG_CONFIG_HOME/tolvane/user.reg - on Windows they go to the registry, checked by scripts/check-windows-window"
  tst_frame_on_desktop
    "it drags the frames of X11 window managers through XTest and reads the hints they publish - Windows draws its frames itself"
  tst_lock_files
    "it puts FIFOs, symbolic links and another user's files in a lock's place, through POSIX calls - tst_win_stores saves past each kind of write lock on Windows"
)

# Desktop tests whose run on Windows' own platform plug-in in the Wine
# desktop (CTest label wine_desktop) does not pass yet: registered but
# disabled, so that CTest lists them as not run. Each is followed by what
# is known. None is pending now; the list stays for the next one.
set(TOLVANE_WINDOWS_DESKTOP_PENDING)
