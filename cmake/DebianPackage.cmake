# The Linux download: a Debian package of both programs, the thumbnailer,
# the manual pages, the desktop's files and the copyright file, with its
# dependencies found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_NAME hatchlex)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A tool for a game's files, not a game: Debian keeps games/ for games themselves.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Hatchlex developers <hatchlex@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The synopsis; cpack puts the long description below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "egg maker for Vivlings 2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Hatchlex packs the genetics of a Vivlings 2 creature into an egg file that
the game can hatch: a mother, optionally a father, the creature's gender,
one of 17 egg pictures and a description. hatchlex-egg makes, checks and
unpacks eggs from a terminal. File managers show eggs as their pictures.")

set(doc ${CMAKE_INSTALL_DATADIR}/doc/hatchlex)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${doc})
# The changelog is the newest entry of NEWS.md, as Debian writes one.
file(READ ${PROJECT_SOURCE_DIR}/NEWS.md news)
string(REGEX MATCH "\n## [^\n]*\n\n(.*)" entry "${news}")
string(REGEX REPLACE "\n## .*" "" entry "${CMAKE_MATCH_1}")
string(STRIP "${entry}" entry)
string(REGEX REPLACE "\n  ([^ ])" "\n    \\1" entry "${entry}")
string(REGEX REPLACE "(^|\n)- " "\\1  * " entry "${entry}")
execute_process(COMMAND date -u -R -d "${HATCHLEX_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${CMAKE_BINARY_DIR}/changelog "hatchlex (${PROJECT_VERSION}) unstable; urgency=medium

${entry}

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${released}
")
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/NEWS.md)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${doc})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME hatchlex)
