# Every narrow literal is GBK at run time, as the files the program reads and writes are;
# the sources stay UTF-8. clang knows no other execution character set, so the fuzz build
# (clang) keeps UTF-8 literals: it looks for crashes, not for exact texts. Every warning of the
# project's own code is an error, in every build.
function(tintara_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  else()
    # The few gcc false positives silenced at their line name warnings clang does not have.
    target_compile_options(${target} PRIVATE -Wno-unknown-warning-option)
  endif()
endfunction()

set(TINTARA_SANITIZER_FLAGS "")
if(NOT WIN32 AND TINTARA_THREAD_SANITIZE)
  set(TINTARA_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT WIN32 AND TINTARA_SANITIZE AND NOT TINTARA_FUZZ)
  set(TINTARA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()
if(TINTARA_FUZZ)
  set(TINTARA_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
endif()
