# What a Windows user downloads (scripts/package-windows runs cpack): the
# programs with the Qt DLLs and plug-ins the window loads and nothing more,
# the compiler's runtime DLLs, libical.dll for iCalendar holiday files,
# README.txt and LICENSE.txt, all in one folder; made into a portable zip
# and a per-user installer (NSIS).

# Qt: the three libraries the window links, the Windows platform plug-in
# and the native style. No image format plug-in: the icon is read by the
# program's own XPM reader and the logo is a BMP, which Qt Gui reads itself.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The C++ runtime Qt's DLLs are built with.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  find_file(tolvane_runtime_${dll} ${dll} PATHS ${TOLVANE_MINGW_RUNTIME_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT tolvane_runtime_${dll})
    message(FATAL_ERROR "${dll} is not in ${TOLVANE_MINGW_RUNTIME_DIRS}")
  endif()
  install(FILES ${tolvane_runtime_${dll}} DESTINATION .)
endforeach()
# libical, loaded by name when an iCalendar file is read
# (scripts/build-libical-windows). Without it the package still builds,
# and iCalendar files are refused with a message saying why.
if(EXISTS "${TOLVANE_LIBICAL_WINDOWS}/bin/libical.dll")
  install(FILES ${TOLVANE_LIBICAL_WINDOWS}/bin/libical.dll DESTINATION .)
else()
  message(WARNING "No libical for Windows (TOLVANE_LIBICAL_WINDOWS): the packages will not read iCalendar files")
endif()
# Windows users read text files in Notepad: README.txt is written for
# them, both files with CR LF line ends.
configure_file(${PROJECT_SOURCE_DIR}/res/windows/README.txt ${PROJECT_BINARY_DIR}/package/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/package/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/package/README.txt ${PROJECT_BINARY_DIR}/package/LICENSE.txt DESTINATION .)
# The DLLs come with their debugging sections (libstdc++-6.dll alone is
# 23 MB of them): stripped where they are installed, which --strip and
# CPACK_STRIP_FILES do only for the programs built here.
install(CODE "
  file(GLOB_RECURSE tolvane_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(dll IN LISTS tolvane_dlls)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${dll} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Tolvane)
set(CPACK_PACKAGE_VENDOR "Marrok Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tolvane date calculator")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TOLVANE_HOME_URL})
set(CPACK_PACKAGE_FILE_NAME tolvane-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tolvane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tolvane)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The zip unpacks to one folder named as the file (the installer ignores this).
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer: a Start menu entry "Tolvane" with the program's icon,
# installed for the current user under %LOCALAPPDATA%\Programs without
# administrator rights. Its uninstaller removes the files it installed
# and its own registry entries; the user's settings (the registry key
# of the program, a tolvane.ini) stay.
set(tolvane_nsis_ico ${PROJECT_SOURCE_DIR}/res/icons/tolvane.ico)
set(CPACK_NSIS_MUI_ICON ${tolvane_nsis_ico})
set(CPACK_NSIS_MUI_UNIICON ${tolvane_nsis_ico})
set(CPACK_NSIS_INSTALLED_ICON_NAME tolvane.exe)
set(CPACK_NSIS_DISPLAY_NAME Tolvane)
# The installer's title and pages name the product with its version.
set(CPACK_NSIS_PACKAGE_NAME "Tolvane ${PROJECT_VERSION}")
set(CPACK_NSIS_URL_INFO_ABOUT ${TOLVANE_HOME_URL})
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_PACKAGE_EXECUTABLES tolvane Tolvane)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN tolvane.exe)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)

# CMake's own installer script asks for administrator rights and installs
# for all users when it gets them. The copy used here, made from it at
# configure time, asks for none and installs for the current user only,
# as a 64-bit installer.
set(tolvane_nsis_in ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${tolvane_nsis_in} tolvane_nsis)
function(tolvane_nsis_edit from to)
  string(FIND "${tolvane_nsis}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${tolvane_nsis_in} has no '${from}': the per-user installer needs a look")
  endif()
  string(REPLACE "${from}" "${to}" edited "${tolvane_nsis}")
  set(tolvane_nsis "${edited}" PARENT_SCOPE)
endfunction()
tolvane_nsis_edit("RequestExecutionLevel admin" "RequestExecutionLevel user")
# The footer names the publisher, not the installer system and its
# version. (CPack's own branding option adds a /TRIM flag that Debian's
# makensis refuses.)
# The Start menu folder keeps the plain name from one version to the next.
tolvane_nsis_edit("!define MUI_STARTMENUPAGE_REGISTRY_ROOT"
                  "!define MUI_STARTMENUPAGE_DEFAULTFOLDER \"@CPACK_PACKAGE_NAME@\"\n  !define MUI_STARTMENUPAGE_REGISTRY_ROOT")
tolvane_nsis_edit("@CPACK_NSIS_BRANDING_TEXT_CODE@" "BrandingText \"@CPACK_PACKAGE_VENDOR@\"")
# The installer keeps its own folder under the publisher's key, beside
# the program's settings (Software\Marrok Software\Tolvane) and not in
# them: its uninstaller deletes that key, and the settings must stay.
tolvane_nsis_edit("Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
                  "Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@ Installer")
# Administrators and power users get the per-user install too.
tolvane_nsis_edit("StrCmp $1 \"Admin\"" "StrCmp $1 \"(per-user only)\"")
tolvane_nsis_edit("StrCmp $1 \"Power\"" "StrCmp $1 \"(per-user only)\"")
tolvane_nsis_edit("noLM:\n    StrCpy $SV_ALLUSERS \"AllUsers\"" "noLM:\n    StrCpy $SV_ALLUSERS \"JustMe\"")
tolvane_nsis_edit("StrCpy $INSTDIR \"$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\""
                  "StrCpy $INSTDIR \"@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\"")
# A 64-bit installer for the 64-bit program (Debian's NSIS has the stubs),
# said after the script's first line, behind its byte order mark.
string(FIND "${tolvane_nsis}" "\n" first_line_end)
string(SUBSTRING "${tolvane_nsis}" 0 ${first_line_end} first_line)
string(SUBSTRING "${tolvane_nsis}" ${first_line_end} -1 rest)
file(WRITE ${PROJECT_BINARY_DIR}/cpack-nsis/NSIS.template.in "${first_line}\nTarget amd64-unicode${rest}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack-nsis)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows-cpack-options.cmake)
include(CPack)
