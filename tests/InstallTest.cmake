# SPDX-FileCopyrightText: 2026 Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An install into a fresh prefix, checked as a player's machine would see it: every file in its place, the
# desktop entry and the AppStream description valid, and the installed program started from another folder,
# where it fills the player's game folder from the installed data and opens its main window. Then the Debian
# package, as a distribution would check it: lintian finds no error and no warning.
# Called as: cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK=<scratch folder> -DAPP_ID=<id>
#                  -DBINDIR=<games or bin> -DDATADIR=<share> -DMANDIR=<man> -DICON_SIZES=<16,22,...>
#                  -DCPACK=<cpack>
#                  -P InstallTest.cmake
cmake_policy(VERSION 3.22)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    fail("${what} failed (${status}):\n${out}${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
run("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

# Every file the install must hold, and nothing else.
set(data "${DATADIR}/velmora/data")
file(GLOB_RECURSE shipped RELATIVE "${SOURCE_DIR}/data" "${SOURCE_DIR}/data/Quests/*" "${SOURCE_DIR}/data/help/*")
list(APPEND shipped Game.ini)
set(expected "${BINDIR}/velmora" "${DATADIR}/applications/${APP_ID}.desktop" "${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
foreach(size IN LISTS icon_sizes)
  list(APPEND expected "${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()
list(APPEND expected "${MANDIR}/man6/velmora.6.gz" "${MANDIR}/lv/man6/velmora.6.gz" "${DATADIR}/doc/velmora/changelog.gz"
     "${DATADIR}/doc/velmora/copyright" "${DATADIR}/lintian/overrides/velmora")
foreach(file IN LISTS shipped)
  list(APPEND expected "${data}/${file}")
endforeach()
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  fail("The install does not hold what it should.\n  missing: ${missing}\n  not expected: ${extra}")
endif()
foreach(file IN LISTS shipped)
  run("comparing ${file}" "${CMAKE_COMMAND}" -E compare_files "${SOURCE_DIR}/data/${file}" "${prefix}/${data}/${file}")
endforeach()

find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(NOT desktop_file_validate OR NOT appstreamcli)
  fail("desktop-file-validate and appstreamcli are needed: apt-get install desktop-file-utils appstream")
endif()
# Both must be clean: desktop-file-validate says nothing, appstreamcli not even a pedantic remark.
function(validate what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EWIP]: |: (error|warning|hint): " OR err MATCHES "(error|warning|hint)")
    fail("${what} is not clean (${status}):\n${out}${err}")
  endif()
endfunction()
validate("desktop-file-validate" "${desktop_file_validate}" "${prefix}/${DATADIR}/applications/${APP_ID}.desktop")
validate("appstreamcli validate" "${appstreamcli}" validate --pedantic --no-net
         "${prefix}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")

# The installed program, started from a folder without "Quests" by a player without a game folder. It closes
# its main window as soon as it waits for the player (VELMORA_CLOSE_AT_START), so status 0 means the whole start
# went through; an error box would keep it waiting, and the timeout only bounds that wait.
set(home "${WORK}/home")
file(MAKE_DIRECTORY "${WORK}/elsewhere" "${home}")
function(start_installed data_home)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=VELMORA_HOME "HOME=${home}" "XDG_DATA_HOME=${data_home}"
            "XDG_CONFIG_HOME=${home}/config" QT_QPA_PLATFORM=offscreen VELMORA_CLOSE_AT_START=1
            "${prefix}/${BINDIR}/velmora"
    WORKING_DIRECTORY "${WORK}/elsewhere"
    TIMEOUT 60
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    fail("The installed program did not start and close cleanly in ${data_home}/velmora (${status}):\n${out}${err}")
  endif()
endfunction()
start_installed("${home}/data")
set(game "${home}/data/velmora")
foreach(file IN LISTS shipped)
  if(NOT file STREQUAL "Game.ini")
    run("comparing the seeded ${file}" "${CMAKE_COMMAND}" -E compare_files "${SOURCE_DIR}/data/${file}" "${game}/${file}")
  endif()
endforeach()
# The shipped catalogue came with the seed; the look and the pictures are what the main window wrote as it closed.
file(STRINGS "${game}/Game.ini" sections REGEX "^\\[")
string(REPLACE "\r" "" sections "${sections}")
foreach(section "[Phone]" "[Label]")
  if(NOT section IN_LIST sections)
    fail("The game folder's Game.ini has no ${section}: ${sections}")
  endif()
endforeach()
if(NOT EXISTS "${game}/Fons.bmp")
  fail("The main window wrote no pictures into ${game} as it closed")
endif()
file(GLOB left RELATIVE "${WORK}/elsewhere" "${WORK}/elsewhere/*")
if(left)
  fail("The program wrote into the folder it was started from: ${left}")
endif()

# A player whose per-user data folder is the prefix's own share, as with an install into ~/.local: the game
# folder is then <prefix>/share/velmora, which must not be the installed data. The player's Game.ini there
# survives the next install byte for byte.
set(share "${prefix}/${DATADIR}")
start_installed("${share}")
set(players "${share}/velmora/Game.ini")
if(NOT EXISTS "${players}")
  fail("The game folder ${share}/velmora has no Game.ini")
endif()
file(APPEND "${players}" "[User]\r\nU2=Ilze\r\n")
file(READ "${players}" before HEX)
run("cmake --install again" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
file(READ "${players}" after HEX)
if(NOT before STREQUAL after)
  fail("The second install wrote over the player's ${players}")
endif()

# The Debian package of the same build, as a distribution would take it.
find_program(lintian lintian)
if(NOT lintian)
  fail("lintian is needed: apt-get install lintian")
endif()
run("cpack" "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/package")
file(GLOB package "${WORK}/package/*.deb")
list(LENGTH package count)
if(NOT count EQUAL 1)
  fail("cpack made not one package but: ${package}")
endif()
execute_process(COMMAND "${lintian}" --fail-on error,warning "${package}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
  fail("lintian finds fault with ${package} (${status}):\n${out}${err}")
endif()
