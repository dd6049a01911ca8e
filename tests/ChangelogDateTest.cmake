# SPDX-FileCopyrightText: 2026 Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog's date line against days whose weekday is known: month ends, leap days, January and February
# (which Sakamoto's method counts in the year before), and a century that is not a leap year.
cmake_policy(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/ChangelogDate.cmake)
set(cases
  2026-12-13 "Sun, 13 Dec 2026" 2024-02-29 "Thu, 29 Feb 2024" 2000-01-01 "Sat, 1 Jan 2000"
  2023-01-31 "Tue, 31 Jan 2023" 2025-03-01 "Sat, 1 Mar 2025" 2100-02-28 "Sun, 28 Feb 2100"
  2100-03-01 "Mon, 1 Mar 2100" 2027-07-04 "Sun, 4 Jul 2027")
set(failures "")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} day)
  list(GET cases ${j} expected)
  velmora_changelog_date(line ${day})
  if(NOT line STREQUAL "${expected} 12:00:00 +0000")
    string(APPEND failures "\n${day}: ${line}, expected ${expected} 12:00:00 +0000")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
