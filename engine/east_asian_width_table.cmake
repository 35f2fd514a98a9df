# Writes a C++ header with the East Asian Width of every code point that is
# Fullwidth, Wide or Ambiguous, read from the Unicode Character Database's
# EastAsianWidth.txt (Debian's unicode-data: /usr/share/unicode), for
# east_asian_width.cpp. Generated at build time rather than taken from ICU so
# that every platform, Windows included, has the same data without a library.
# Usage: cmake -DINPUT=EastAsianWidth.txt -DOUTPUT=east_asian_width_table.h -P east_asian_width_table.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=EastAsianWidth.txt -DOUTPUT=header.h -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(version "")
set(defaults "")   # first;last;class, for code points no line names
set(entries "")    # first;last;class, as listed
foreach(line IN LISTS lines)
  if(line MATCHES "^# EastAsianWidth-([0-9.]+)\\.txt")
    set(version "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# @missing: ([0-9A-F]+)\\.\\.([0-9A-F]+); *(F|W|A)")
    # Newer files state the defaults so.
    list(APPEND defaults "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:${CMAKE_MATCH_3}")
  elseif(line MATCHES "^#.*U\\+([0-9A-F]+)\\.\\.U\\+([0-9A-F]+)")
    # Older ones (15.0) name in prose the blocks whose unlisted code points are W.
    list(APPEND defaults "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}:W")
  elseif(line MATCHES "^([0-9A-F]+)(\\.\\.([0-9A-F]+))? *; *([A-Za-z]+)")
    set(first "${CMAKE_MATCH_1}")
    set(last "${CMAKE_MATCH_3}")
    if(last STREQUAL "")
      set(last "${first}")
    endif()
    list(APPEND entries "${first}:${last}:${CMAKE_MATCH_4}")
  endif()
endforeach()
if(version STREQUAL "" OR NOT entries)
  message(FATAL_ERROR "${INPUT} does not look like EastAsianWidth.txt")
endif()

# The ranges kept, merged where they touch and share a class.
set(out_first -1)
set(out_last -1)
set(out_class "")
set(body "")
set(count 0)
macro(flush)
  if(NOT out_class STREQUAL "")
    math(EXPR _f "${out_first}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR _l "${out_last}" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND body "    {${_f}, ${_l}, EastAsianWidth::${out_class}},\n")
    math(EXPR count "${count} + 1")
  endif()
  set(out_class "")
endmacro()
macro(emit first last class)
  if(NOT "${class}" MATCHES "^(F|W|A)$")
    flush()
  else()
    if("${class}" STREQUAL "F")
      set(_name Fullwidth)
    elseif("${class}" STREQUAL "W")
      set(_name Wide)
    else()
      set(_name Ambiguous)
    endif()
    math(EXPR _next "${out_last} + 1")
    if(out_class STREQUAL _name AND _next EQUAL ${first})
      set(out_last ${last})
    else()
      flush()
      set(out_first ${first})
      set(out_last ${last})
      set(out_class ${_name})
    endif()
  endif()
endmacro()
# The code points in [from, to] that no line names take the defaults.
macro(fill_gap from to)
  set(_cursor ${from})
  while(_cursor LESS_EQUAL ${to})
    set(_hit "")
    set(_hit_first 0x110000)
    foreach(_d IN LISTS defaults)
      string(REPLACE ":" ";" _d "${_d}")
      list(GET _d 0 _df)
      list(GET _d 1 _dl)
      list(GET _d 2 _dc)
      math(EXPR _df "0x${_df}")
      math(EXPR _dl "0x${_dl}")
      if(_dl GREATER_EQUAL _cursor AND _df LESS_EQUAL ${to} AND _df LESS _hit_first)
        set(_hit_first ${_df})
        set(_hit_last ${_dl})
        set(_hit ${_dc})
      endif()
    endforeach()
    if(_hit STREQUAL "")
      break()
    endif()
    if(_hit_first LESS _cursor)
      set(_hit_first ${_cursor})
    endif()
    if(_hit_last GREATER ${to})
      set(_hit_last ${to})
    endif()
    if(_hit_first GREATER _cursor)
      math(EXPR _gap_last "${_hit_first} - 1")
      emit(${_cursor} ${_gap_last} N)
    endif()
    emit(${_hit_first} ${_hit_last} ${_hit})
    math(EXPR _cursor "${_hit_last} + 1")
  endwhile()
  if(_cursor LESS_EQUAL ${to})
    emit(${_cursor} ${to} N)
  endif()
endmacro()

set(next 0)
foreach(entry IN LISTS entries)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 first)
  list(GET entry 1 last)
  list(GET entry 2 class)
  math(EXPR first "0x${first}")
  math(EXPR last "0x${last}")
  if(first LESS next)
    message(FATAL_ERROR "${INPUT}: lines out of order at ${first}")
  endif()
  if(first GREATER next)
    math(EXPR gap_last "${first} - 1")
    fill_gap(${next} ${gap_last})
  endif()
  emit(${first} ${last} ${class})
  math(EXPR next "${last} + 1")
endforeach()
if(next LESS_EQUAL 0x10FFFF)
  fill_gap(${next} 0x10FFFF)
endif()
flush()

file(WRITE "${OUTPUT}.tmp" "// Generated from EastAsianWidth-${version}.txt by east_asian_width_table.cmake.
#pragma once

#include \"engine/east_asian_width.h\"

#include <array>

namespace orvendal::east_asian_width_table {

struct Range {
    char32_t first;
    char32_t last;
    EastAsianWidth width;
};

inline constexpr char kUnicodeVersion[] = \"${version}\";

// In order, none overlapping; code points in none of them are Other.
inline constexpr std::array<Range, ${count}> kRanges{{
${body}}};

}  // namespace orvendal::east_asian_width_table
")
# Only a changed table touches the header, so its users are not rebuilt.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
