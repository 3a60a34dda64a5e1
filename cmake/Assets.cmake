# SPDX-License-Identifier: MIT
# Gathers the art under assets/art, the carried fonts and the catalogue
# pictures into one Qt resource, a data file that both programs read at run
# time (share/fablewick/fablewick.rcc, beside the program's folder or its
# parent's: installed and in the build tree alike), so that the package
# carries it once.

set(FABLEWICK_FONT_DIR "/usr/share/fonts/opentype/comic-neue" CACHE PATH "Where Comic Neue's OTF files are")
set(FABLEWICK_PICTURE_DIR "${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg" CACHE PATH "Where the picture SVGs are (npm ci)")
# Cut fonts are kept by the hash of what makes them (the font file, the cut,
# the cutter), so that every build tree of a checkout cuts each only once.
if(CMAKE_BINARY_DIR MATCHES "^${CMAKE_SOURCE_DIR}/build/")
  set(_asset_cache "${CMAKE_SOURCE_DIR}/build/.assets")
else()
  set(_asset_cache "${CMAKE_BINARY_DIR}/assets-cache")
endif()
set(FABLEWICK_ASSET_CACHE "${_asset_cache}" CACHE PATH "Where generated assets are kept, by the hash of their inputs")
# The date that the generated files carry: SOURCE_DATE_EPOCH as given, else
# the commit's, else none (0), so that a build never carries its own day.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(FABLEWICK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${CMAKE_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE FABLEWICK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _git_rc)
  if(NOT _git_rc EQUAL 0 OR NOT FABLEWICK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    set(FABLEWICK_SOURCE_DATE_EPOCH 0)
  endif()
  # A new commit (or another one checked out) dates the next build anew: a
  # tree made before it would otherwise give the commit an older date.
  execute_process(COMMAND git -C "${CMAKE_SOURCE_DIR}" rev-parse --git-path logs/HEAD
    OUTPUT_VARIABLE _head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_head_log)
    get_filename_component(_head_log "${_head_log}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
    if(EXISTS "${_head_log}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_head_log}")
    endif()
  endif()
endif()

function(fablewick_add_assets target)
  set(gen "${CMAKE_BINARY_DIR}/assets")
  file(MAKE_DIRECTORY "${gen}")
  set(qrc "${gen}/fablewick.qrc.in")
  set(entries "")

  file(GLOB_RECURSE art CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/*.svg" "${CMAKE_SOURCE_DIR}/assets/art/*.tsv")
  foreach(f IN LISTS art)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets/art" "${f}")
    string(APPEND entries "    <file alias=\"art/${rel}\">${f}</file>\n")
  endforeach()
  # The screens' backdrops that cost the most to render, carried whole at
  # the tablet's scale beside their SVGs (see the first views below).
  set(first_views "${gen}/first-views")
  set(backdrop_files "")
  set(backdrop_args "")
  set(backdrop_svgs "")
  foreach(name IN ITEMS AboutBGArt InstructBGArt MainBGArt PageEditorBG TheEndArt)
    set(svg "${CMAKE_SOURCE_DIR}/assets/art/${name}.svg")
    string(APPEND entries "    <file alias=\"art/${name}.svg.whole\">${first_views}/${name}.svg.whole</file>\n")
    list(APPEND backdrop_files "${first_views}/${name}.svg.whole")
    list(APPEND backdrop_args "${name}" "${svg}")
    list(APPEND backdrop_svgs "${svg}")
  endforeach()

  # Catalogue pictures: one line per picture, "Name<TAB>file.svg", the file
  # either under assets/pictures (ours) or in the npm package.
  set(first_view_files "")
  set(first_view_args "")
  set(first_view_svgs "")
  file(STRINGS "${CMAKE_SOURCE_DIR}/assets/pictures.tsv" lines REGEX "^[A-Za-z]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures.tsv")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" cols "${line}")
    list(GET cols 0 name)
    list(GET cols 1 file)
    if(EXISTS "${CMAKE_SOURCE_DIR}/assets/pictures/${file}")
      set(path "${CMAKE_SOURCE_DIR}/assets/pictures/${file}")
    elseif(EXISTS "${FABLEWICK_PICTURE_DIR}/${file}")
      set(path "${FABLEWICK_PICTURE_DIR}/${file}")
    else()
      message(FATAL_ERROR "Picture ${name}: ${file} not found. Run 'npm ci' in ${CMAKE_SOURCE_DIR} first.")
    endif()
    string(APPEND entries "    <file alias=\"pictures/${name}.svg\">${path}</file>\n")
    foreach(ending IN ITEMS proxy rough)
      string(APPEND entries "    <file alias=\"pictures/${name}.svg.${ending}\">${first_views}/${name}.svg.${ending}</file>\n")
      list(APPEND first_view_files "${first_views}/${name}.svg.${ending}")
    endforeach()
    list(APPEND first_view_args "${name}" "${path}")
    list(APPEND first_view_svgs "${path}")
  endforeach()
  # Beside each picture, the rasters that its first views are drawn from,
  # rendered here as the app would render them, so that a page of pictures
  # never seen before shows whole in its first frame without rendering art.
  add_executable(fablewick-first-views "${CMAKE_SOURCE_DIR}/src/data/FirstViews.cpp")
  target_link_libraries(fablewick-first-views PRIVATE app fablewick_warnings)
  add_custom_command(OUTPUT ${first_view_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${first_views}"
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=detect_leaks=0" $<TARGET_FILE:fablewick-first-views> "${first_views}" pictures ${first_view_args}
    DEPENDS fablewick-first-views ${first_view_svgs} VERBATIM)
  add_custom_command(OUTPUT ${backdrop_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${first_views}"
    COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=detect_leaks=0" $<TARGET_FILE:fablewick-first-views> "${first_views}" backdrops ${backdrop_args}
    DEPENDS fablewick-first-views ${backdrop_svgs} VERBATIM)

  # Fonts are stored as they are, never compressed: a face is used where it
  # lies in the mapped file, where a compressed one is read whole into the
  # heap.
  foreach(f IN ITEMS "${FABLEWICK_FONT_DIR}/ComicNeue-Regular.otf" "${FABLEWICK_FONT_DIR}/ComicNeue-Bold.otf")
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "Font ${f} not found: install the Debian package fonts-comic-neue")
    endif()
    get_filename_component(n "${f}" NAME)
    string(APPEND entries "    <file alias=\"fonts/${n}\" compression-algorithm=\"none\">${f}</file>\n")
  endforeach()
  # Further carried fonts: "resource-name<TAB>file" per line, the file from
  # a Debian font package that install-deps.sh installs; then, where only a
  # part of it is carried, what cmake/subset-font.py keeps of it, one option
  # a column.
  file(STRINGS "${CMAKE_SOURCE_DIR}/assets/fonts.tsv" font_lines REGEX "^[A-Za-z]")
  set(cutter "${CMAKE_SOURCE_DIR}/cmake/subset-font.py")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/fonts.tsv" "${cutter}")
  file(SHA256 "${cutter}" cutter_key)
  foreach(line IN LISTS font_lines)
    string(REPLACE "\t" ";" cols "${line}")
    list(GET cols 0 n)
    list(GET cols 1 f)
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "Font ${f} not found: run scripts/install-deps.sh")
    endif()
    list(LENGTH cols ncols)
    if(ncols GREATER 2)
      list(SUBLIST cols 2 -1 cut)
      file(SHA256 "${f}" font_key)
      # A cut that keeps the letters a translation uses is made again when
      # the translation changes.
      set(cut_args "")
      foreach(o IN LISTS cut)
        if(o MATCHES "^--letters-of=(.*)$")
          set(ts "${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}")
          file(SHA256 "${ts}" ts_key)
          string(APPEND font_key ";${ts_key}")
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ts}")
          set(o "--letters-of=${ts}")
        endif()
        list(APPEND cut_args "${o}")
      endforeach()
      string(SHA256 cut_key "${font_key};${cut};${cutter_key};$ENV{SOURCE_DATE_EPOCH}")
      set(sub "${FABLEWICK_ASSET_CACHE}/${cut_key}/${n}")
      # The emoji take a few seconds to cut.
      if(NOT EXISTS "${sub}")
        find_program(FABLEWICK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
        if(NOT FABLEWICK_SYSTEM_PYTHON)
          message(FATAL_ERROR "Font ${n}: cutting it takes python3 with fontTools: run scripts/install-deps.sh")
        endif()
        # Cut beside and renamed into place: a tree configured at the same
        # time never sees half a font.
        string(RANDOM LENGTH 8 tmp_tag)
        file(MAKE_DIRECTORY "${FABLEWICK_ASSET_CACHE}/${cut_key}")
        # The cutter dates the cut by SOURCE_DATE_EPOCH where the build is
        # given one, else by the font's own date: never by the day it runs.
        execute_process(COMMAND "${FABLEWICK_SYSTEM_PYTHON}" "${cutter}" "${f}" "${sub}.${tmp_tag}" ${cut_args}
          RESULT_VARIABLE cut_rc OUTPUT_QUIET ERROR_VARIABLE cut_err)
        if(NOT cut_rc EQUAL 0)
          file(REMOVE "${sub}.${tmp_tag}")
          message(FATAL_ERROR "Font ${n}: cutting ${f} failed: ${cut_err}")
        endif()
        file(RENAME "${sub}.${tmp_tag}" "${sub}")
      endif()
      set(f "${sub}")
    endif()
    string(APPEND entries "    <file alias=\"fonts/${n}\" compression-algorithm=\"none\">${f}</file>\n")
  endforeach()

  file(WRITE "${qrc}" "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file("${qrc}" "${gen}/fablewick.qrc" COPYONLY)
  string(REGEX MATCHALL ">[^<]+</file>" files "${entries}")
  list(TRANSFORM files REPLACE "^>(.*)</file>$" "\\1")
  set(data "${CMAKE_BINARY_DIR}/share/fablewick/fablewick.rcc")
  # rcc records each file's time: the commit's instead, so that two builds
  # of one commit make the same file.
  add_custom_command(OUTPUT "${data}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/share/fablewick"
    COMMAND ${CMAKE_COMMAND} -E env "SOURCE_DATE_EPOCH=${FABLEWICK_SOURCE_DATE_EPOCH}" "QT_RCC_SOURCE_DATE_OVERRIDE=${FABLEWICK_SOURCE_DATE_EPOCH}"
      $<TARGET_FILE:Qt6::rcc> --binary -o "${data}" "${gen}/fablewick.qrc"
    DEPENDS "${gen}/fablewick.qrc" ${files} VERBATIM)
  add_custom_target(${target}_data ALL DEPENDS "${data}")
  # What every program links: the data file registered before main().
  add_library(${target} OBJECT "${CMAKE_SOURCE_DIR}/src/data/DataFile.cpp")
  target_link_libraries(${target} PUBLIC Qt6::Core PRIVATE fablewick_warnings)
  add_dependencies(${target} ${target}_data)
  set(FABLEWICK_DATA_FILE "${data}" PARENT_SCOPE)
endfunction()
