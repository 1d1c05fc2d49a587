# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged installation before
# it becomes the Debian package: adds the two files Debian wants in every
# package's documentation folder, which a plain installation does without.
#   copyright     the licence, with the names of the program and its makers
#   changelog.gz  this version's entry, in Debian's form, from the release
#                 notes of the metainfo
# CPACK_TOLVANE_METAINFO, the metainfo's path, comes from the top
# CMakeLists.txt.

set(doc_dir "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT IS_DIRECTORY "${doc_dir}")
  message(FATAL_ERROR "no documentation folder ${doc_dir} in the staged installation")
endif()

file(READ "${CPACK_RESOURCE_FILE_LICENSE}" licence)
file(WRITE "${doc_dir}/copyright"
  "Tolvane, a date calculator: ${CPACK_PACKAGE_HOMEPAGE_URL}\n"
  "Made by ${CPACK_PACKAGE_VENDOR}, under the MIT licence:\n\n${licence}")

# The version's <release> entry gives the date and, in its first
# paragraph, the notes.
file(READ "${CPACK_TOLVANE_METAINFO}" metainfo)
string(REGEX MATCH
  "<release version=\"${CPACK_PACKAGE_VERSION}\" date=\"([0-9-]+)\">[ \n]*<description>[ \n]*<p>([^<]*)</p>"
  release "${metainfo}")
set(date "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \n]+" " " notes "${CMAKE_MATCH_2}")
string(STRIP "${notes}" notes)
if(date STREQUAL "" OR notes STREQUAL "")
  message(FATAL_ERROR "${CPACK_TOLVANE_METAINFO} has no dated release ${CPACK_PACKAGE_VERSION} with notes")
endif()
# The entry's time in the form Debian asks for: noon UTC of that day.
execute_process(COMMAND date -u -R -d "${date} 12:00:00 UTC"
  OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${doc_dir}/changelog"
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
  "  * ${notes}\n\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${stamp}\n")
execute_process(COMMAND gzip -9nf "${doc_dir}/changelog" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc_dir}/copyright" "${doc_dir}/changelog.gz"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
