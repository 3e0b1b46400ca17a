# Gives a Windows program or library a version block that describes it, and
# the rest of its resources from a template in resources/windows.
function(hatchlex_windows_version target description file_type suffix template)
  set(file_name ${target}${suffix})
  set(internal_name ${target})
  set(version_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in ${version_rc} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/${template} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${version_rc} ${ARGN})
endfunction()

# A program: its icon, version and manifest.
function(hatchlex_windows_resources target description manifest)
  set(icon ${PROJECT_SOURCE_DIR}/resources/hatchlex.ico)
  set(template ${PROJECT_SOURCE_DIR}/resources/windows/${manifest}.in)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${manifest})
  configure_file(${template} ${manifest} @ONLY)
  hatchlex_windows_version(${target} "${description}" 0x1 .exe executable.rc.in ${icon} ${manifest})
endfunction()

# The Explorer server: its version and the icons of the file types.
function(hatchlex_explorer_resources target description)
  set(egg_icon ${PROJECT_SOURCE_DIR}/resources/file_types/egg.ico)
  set(genetics_icon ${PROJECT_SOURCE_DIR}/resources/file_types/genetics.ico)
  hatchlex_windows_version(${target} "${description}" 0x2 .dll explorer.rc.in ${egg_icon} ${genetics_icon})
endfunction()
