# Gives `target` (with `scope`: PUBLIC, PRIVATE or INTERFACE) an include root of its own in the
# build tree that holds links to the named source folders and files alone, each under its path
# from the source root (core/color, win/platform, resources/resource.h). Includes name files
# from the source root, as in "core/color/color_value.h"; a file outside the target's root and
# those of the targets it links is not found, so the build fails on an include that reaches an
# undeclared folder.
function(tintara_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
