# Gives a Windows executable the program's icon, a version block that
# describes it, and its manifest.
function(hatchlex_windows_resources target description manifest)
  set(file_name ${target}.exe)
  set(internal_name ${target})
  set(icon ${PROJECT_SOURCE_DIR}/resources/hatchlex.ico)
  set(manifest ${PROJECT_SOURCE_DIR}/resources/windows/${manifest})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/executable.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${icon} ${manifest})
endfunction()
