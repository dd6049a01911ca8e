# SPDX-FileCopyrightText: 2026 Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line without a display: --help and --version answer on standard output and end with
# status 0, a wrong option or argument is refused with status 2, and none of them touches a game folder.
# Called as: cmake -DPROGRAM=<velmora> -DVERSION=<version> -DWORK=<scratch folder> -P CommandLineTest.cmake
cmake_policy(VERSION 3.22)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")

# arguments (";" replaced by "|"), status, what standard output must match, what standard error must match
set(cases
  "--help"              0 "^Lietošana: velmora \\[opcija\\]\n.*--version.*VELMORA_HOME" "^$"
  "-h"                  0 "^Lietošana: velmora"                                         "^$"
  "--version"           0 "^Velmora ${VERSION}\nLicence GPL-3.0 vai jaunāka"           "^$"
  "-v"                  0 "^Velmora ${VERSION}\n"                                       "^$"
  "-style=fusion|--help" 0 "^Lietošana: velmora"                                        "^$"
  "--bogus"             2 "^$" "^velmora: nezināma opcija „--bogus”\nIzmēģiniet „velmora --help”"
  "-v=1"                2 "^$" "nezināma opcija „-v=1”"
  "Quests"              2 "^$" "lieks arguments „Quests”"
  "--help|-style"       0 "^Lietošana"                                                  "^$"
  "-style"              2 "^$" "opcijai „-style” trūkst vērtības"
)
set(failures "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 4)
  math(EXPR s "${i} + 1")
  math(EXPR o "${i} + 2")
  math(EXPR e "${i} + 3")
  list(GET cases ${i} arguments)
  list(GET cases ${s} expected_status)
  list(GET cases ${o} expected_out)
  list(GET cases ${e} expected_error)
  string(REPLACE "|" ";" argument_list "${arguments}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            --unset=VELMORA_HOME "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home/data"
            "XDG_CONFIG_HOME=${WORK}/home/config" "${PROGRAM}" ${argument_list}
    WORKING_DIRECTORY "${WORK}"
    TIMEOUT 30
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expected_status OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_error}")
    string(APPEND failures "\nvelmora ${arguments}: status ${status} (expected ${expected_status})\n"
                           "  out: ${out}\n  err: ${err}")
  endif()
endforeach()
file(GLOB_RECURSE written RELATIVE "${WORK}" "${WORK}/*")
if(written)
  string(APPEND failures "\nThe command line wrote files: ${written}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
