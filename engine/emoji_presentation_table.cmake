# Writes a C++ header with the code points whose default presentation is
# emoji (Emoji_Presentation), read from Unicode's emoji-data.txt (Debian's
# unicode-data: /usr/share/unicode/emoji), for emoji_presentation.cpp.
# Generated at build time, like the East Asian Width table, so every platform
# has the same data without a library.
# Usage: cmake -DINPUT=emoji-data.txt -DOUTPUT=emoji_presentation_table.h -P emoji_presentation_table.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=emoji-data.txt -DOUTPUT=header.h -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(STRINGS "${INPUT}" lines ENCODING UTF-8 REGEX "^[0-9A-F].*; *Emoji_Presentation")
set(body "")
set(count 0)
set(previous_last -1)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([0-9A-F]+)(\\.\\.([0-9A-F]+))? *; *Emoji_Presentation")
    continue()
  endif()
  set(first "${CMAKE_MATCH_1}")
  set(last "${CMAKE_MATCH_3}")
  if(last STREQUAL "")
    set(last "${first}")
  endif()
  math(EXPR first_value "0x${first}")
  math(EXPR last_value "0x${last}")
  if(first_value LESS_EQUAL previous_last)
    message(FATAL_ERROR "${INPUT}: Emoji_Presentation ranges out of order at ${first}")
  endif()
  set(previous_last ${last_value})
  string(APPEND body "    {0x${first}, 0x${last}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT} lists no Emoji_Presentation code points")
endif()

file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} by emoji_presentation_table.cmake; do not edit.
#pragma once

#include <array>

namespace orvendal::emoji_presentation_table {

struct Range {
    char32_t first;
    char32_t last;
};

inline constexpr std::array<Range, ${count}> kRanges = {{
${body}}};

}  // namespace orvendal::emoji_presentation_table
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
