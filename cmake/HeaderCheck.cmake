# Every header of the project must compile on its own: a header that leans on
# what its includer happened to include first, or that nothing includes at all,
# would otherwise rot unseen. One stub source per header includes it (twice, so
# a missing include guard fails too), and the stubs build as part of `all`, so
# `make test` and CI compile them.
function(veltrane_header_check)
  set(roots app content engine game services tests)
  set(patterns "")
  foreach(root ${roots})
    list(APPEND patterns "${PROJECT_SOURCE_DIR}/${root}/*.h")
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${patterns})

  set(stub_dir "${PROJECT_BINARY_DIR}/header_check")
  set(stubs "")
  foreach(header ${headers})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${header}")
    set(stub "${stub_dir}/${rel}.cpp")
    # CONFIGURE rewrites the stub only when its text changes, so a reconfigure
    # does not rebuild every stub.
    file(CONFIGURE OUTPUT "${stub}" CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
    list(APPEND stubs "${stub}")
  endforeach()

  add_library(header_check OBJECT ${stubs})
  # The fixtures' target brings every layer's include paths and GoogleTest's.
  target_link_libraries(header_check PRIVATE test_fixtures)
endfunction()
