# A tool the tests cannot do without: the configuration stops rather than dropping the tests that
# need it. scripts/deps.sh installs every one of them.
function(vcl_require_program var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "The tests need ${name} (Debian package ${package}); run scripts/deps.sh")
  endif()
endfunction()
