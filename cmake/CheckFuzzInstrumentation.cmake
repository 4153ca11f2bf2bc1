# cmake -DNM=nm -DLIBRARIES="a.a;b.a" -P CheckFuzzInstrumentation.cmake
#
# Fails unless every library carries the fuzzer's coverage hooks and the
# undefined-behaviour checks, each check stopping the run (the "_abort"
# handlers) rather than reporting and going on.
foreach(library ${LIBRARIES})
  execute_process(COMMAND ${NM} -u ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  if(NOT symbols MATCHES "__sanitizer_cov_")
    message(FATAL_ERROR "${library} has no fuzzer coverage: it was not compiled with -fsanitize=fuzzer-no-link")
  endif()
  if(NOT symbols MATCHES "__ubsan_handle_[a-z0-9_]+_abort")
    message(FATAL_ERROR "${library} has no undefined-behaviour checks that stop the run")
  endif()
  # Handlers that report and go on; the two that never return have no
  # other form.
  string(REGEX MATCHALL "__ubsan_handle_[a-z0-9_]+" handlers "${symbols}")
  foreach(handler ${handlers})
    if(NOT handler MATCHES "_abort$" AND NOT handler MATCHES "^__ubsan_handle_(builtin_unreachable|missing_return)$")
      message(FATAL_ERROR "${library} goes on after undefined behaviour (${handler}): -fno-sanitize-recover=all is missing")
    endif()
  endforeach()
  message(STATUS "${library}: coverage and stopping undefined-behaviour checks")
endforeach()
