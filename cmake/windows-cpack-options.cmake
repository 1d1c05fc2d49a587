# Per generator, when cpack runs: the installer has no top folder to leave
# out (the zip has one).
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
