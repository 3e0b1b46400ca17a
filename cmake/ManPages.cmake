# Installs a manual page, given as a template that names the version,
# compressed, as Debian's tools expect it.
find_program(HATCHLEX_GZIP gzip)
# The description's limit, as the file layer has it, for the pages to name.
file(STRINGS ${PROJECT_SOURCE_DIR}/formats/egg_layout.h limit REGEX "kDescriptionLimit = [0-9]+;")
if(NOT limit MATCHES "kDescriptionLimit = ([0-9]+)")
  message(FATAL_ERROR "No kDescriptionLimit in formats/egg_layout.h")
endif()
set(HATCHLEX_DESCRIPTION_LIMIT ${CMAKE_MATCH_1})
function(hatchlex_install_man_page template)
  if(NOT HATCHLEX_GZIP)
    message(FATAL_ERROR "The manual pages are installed compressed, which needs gzip: please install it")
  endif()
  get_filename_component(name ${template} NAME_WLE)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
  configure_file(${template} ${page} @ONLY)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${HATCHLEX_GZIP} -9nc ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(${name}-gz ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
