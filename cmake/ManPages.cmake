# Installs a manual page compressed, as Debian's tools expect it.
function(hatchlex_install_man_page page)
  get_filename_component(name ${page} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(${name}-gz ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
