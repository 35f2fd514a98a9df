# The Debian packaging names the project's homepage where Debian's tools read
# it (debian/control, copyright, upstream/metadata, watch); the homepage's
# one definition is ORVENDAL_HOMEPAGE's default in CMakeLists.txt. Each
# address there must start with it, so a change of homepage cannot leave one
# behind.
# Variables: SOURCE_DIR.
file(READ "${SOURCE_DIR}/CMakeLists.txt" lists)
string(REGEX MATCH "set\\(ORVENDAL_HOMEPAGE \"([^\"]+)\"" _ "${lists}")
set(homepage "${CMAKE_MATCH_1}")
if(NOT homepage)
  message(FATAL_ERROR "No default for ORVENDAL_HOMEPAGE in CMakeLists.txt")
endif()

set(wrong)
foreach(pair "control;^(Homepage|Vcs-[A-Za-z]+):" "copyright;^Source:" "upstream/metadata;^[A-Za-z-]+:"
    "watch;^ +https?:")
  list(GET pair 0 name)
  list(GET pair 1 field)
  file(STRINGS "${SOURCE_DIR}/debian/${name}" lines REGEX "${field}")
  if(NOT lines)
    list(APPEND wrong "debian/${name}: no line matching ${field}")
  endif()
  foreach(line IN LISTS lines)
    string(REGEX MATCH "https?://[^ ]*" address "${line}")
    string(FIND "${address}" "${homepage}" at)
    if(NOT at EQUAL 0)
      list(APPEND wrong "debian/${name}: ${line}")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "Not under the homepage ${homepage}:\n  ${wrong}")
endif()
