# SPDX-License-Identifier: MIT
# Gathers the art under assets/art, the carried fonts and the catalogue
# pictures into one Qt resource.

set(FABLEWICK_FONT_DIR "/usr/share/fonts/opentype/comic-neue" CACHE PATH "Where Comic Neue's OTF files are")
set(FABLEWICK_PICTURE_DIR "${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg" CACHE PATH "Where the picture SVGs are (npm ci)")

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

  # Catalogue pictures: one line per picture, "Name<TAB>file.svg", the file
  # either under assets/pictures (ours) or in the npm package.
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
  endforeach()

  foreach(f IN ITEMS "${FABLEWICK_FONT_DIR}/ComicNeue-Regular.otf" "${FABLEWICK_FONT_DIR}/ComicNeue-Bold.otf")
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "Font ${f} not found: install the Debian package fonts-comic-neue")
    endif()
    get_filename_component(n "${f}" NAME)
    string(APPEND entries "    <file alias=\"fonts/${n}\">${f}</file>\n")
  endforeach()
  # Further carried fonts: "resource-name<TAB>file" per line, the file from
  # a Debian font package that install-deps.sh installs.
  file(STRINGS "${CMAKE_SOURCE_DIR}/assets/fonts.tsv" font_lines REGEX "^[A-Za-z]")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/fonts.tsv")
  foreach(line IN LISTS font_lines)
    string(REPLACE "\t" ";" cols "${line}")
    list(GET cols 0 n)
    list(GET cols 1 f)
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "Font ${f} not found: run scripts/install-deps.sh")
    endif()
    # Some handwriting faces carry whole CJK sets (20 MB and more); the app
    # carries the Latin part and lets Qt find other scripts on the
    # device, which keeps the binary small and the build fast.
    file(SIZE "${f}" font_size)
    if(font_size GREATER 2000000)
      find_program(FABLEWICK_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
      set(sub "${gen}/${n}")
      if(FABLEWICK_SYSTEM_PYTHON AND NOT EXISTS "${sub}")
        execute_process(COMMAND "${FABLEWICK_SYSTEM_PYTHON}" -m fontTools.subset "${f}"
            "--unicodes=U+0000-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF"
            "--layout-features=*" "--output-file=${sub}"
          RESULT_VARIABLE sub_rc OUTPUT_QUIET ERROR_QUIET)
        if(NOT sub_rc EQUAL 0)
          file(REMOVE "${sub}")
        endif()
      endif()
      if(EXISTS "${sub}")
        set(f "${sub}")
      endif()
    endif()
    string(APPEND entries "    <file alias=\"fonts/${n}\">${f}</file>\n")
  endforeach()

  file(WRITE "${qrc}" "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file("${qrc}" "${gen}/fablewick.qrc" COPYONLY)
  qt_add_resources(res_sources "${gen}/fablewick.qrc")
  add_library(${target} OBJECT ${res_sources})
  target_link_libraries(${target} PUBLIC Qt6::Core)
endfunction()
