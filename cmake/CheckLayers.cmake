# SPDX-FileCopyrightText: 2026 Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails the build when a file of one layer includes a header of a layer above it (or beside it), however the
# include is spelt: "app/…", <app/…>, "../app/…" or "./../app/…". Production code never includes the tests.
# Called as: cmake -DLAYER=<folder> -DALLOWED=<folder,folder,...> -DSOURCE_DIR=<root> -DSTAMP=<file> -P CheckLayers.cmake
cmake_policy(VERSION 3.22)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
set(layers settings view game platform windows app tests)
set(include_pattern "^[ \t]*#[ \t]*include[ \t]*[\"<](\\./|\\.\\./)*([A-Za-z_]+)/")
file(GLOB files "${SOURCE_DIR}/${LAYER}/*.h" "${SOURCE_DIR}/${LAYER}/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "${include_pattern}")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "${include_pattern}" matched "${line}")
    set(layer "${CMAKE_MATCH_2}")
    if(layer IN_LIST layers AND NOT layer STREQUAL LAYER AND NOT layer IN_LIST ALLOWED)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      string(APPEND faults "\n  ${shown}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" ", " allowed "${ALLOWED}")
  message(FATAL_ERROR "${LAYER}/ may use only ${allowed}; these includes reach further:${faults}")
endif()
file(WRITE "${STAMP}" "")
