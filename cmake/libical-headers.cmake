# tolvane_ical_headers: libical's headers alone, for a Windows build of
# tolvane-calc, which loads libical's DLL by name when an iCalendar file
# is read and so links nothing of it. The headers of a libical built for
# Windows are taken when the cross root has them; otherwise Debian's own
# (libical-dev), plain C declarations that are the same on every system,
# reached through a folder of their own so that no other host header can
# stand in for a Windows one.
find_path(TOLVANE_LIBICAL_INCLUDE libical/ical.h)
set(tolvane_ical_include ${TOLVANE_LIBICAL_INCLUDE})
if(NOT tolvane_ical_include)
  if(NOT EXISTS /usr/include/libical/ical.h)
    message(FATAL_ERROR "tolvane-calc needs libical's headers (Debian: libical-dev)")
  endif()
  set(tolvane_ical_include ${CMAKE_BINARY_DIR}/libical-headers)
  file(MAKE_DIRECTORY ${tolvane_ical_include})
  file(CREATE_LINK /usr/include/libical ${tolvane_ical_include}/libical SYMBOLIC)
endif()
add_library(tolvane_ical_headers INTERFACE)
target_include_directories(tolvane_ical_headers SYSTEM INTERFACE ${tolvane_ical_include})
# Plain declarations: no import or visibility attributes.
target_compile_definitions(tolvane_ical_headers INTERFACE LIBICAL_ICAL_STATIC_DEFINE)
