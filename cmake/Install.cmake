# Installation as a portable program: the program keeps its settings file beside
# itself, so everything goes flat into one folder that its user can write
# (default ~/.local/opt/kelmora, see the Makefile). What the desktop reads goes into the
# user's data folder ($XDG_DATA_HOME, else ~/.local/share) in the layout desktops look in:
# the desktop entry in applications/, the icon in the hicolor icon theme and the AppStream
# metainfo in metainfo/. The manual page goes into the man/ folder beside them, and a link to
# the program into the bin/ folder beside the data folder (~/.local/bin): Debian's login profile
# puts that folder on the PATH, and man finds the manual of a program on the PATH in the
# share/man folder beside its bin/ folder.

set_target_properties(kelmora PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS kelmora kelmoradll kelmoraprinter draventograph draventotext draventooutput
  RUNTIME DESTINATION .
  LIBRARY DESTINATION .)
install(FILES ${KELMORA_OUTPUT_DIR}/Kelmora.html DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/kelmora-48.png DESTINATION . RENAME kelmora.png)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# Software centres need the screenshots at a web address: the folder where docs/ is
# published, e.g. https://example.org/kelmora/docs. Without one the metainfo has none.
set(KELMORA_SCREENSHOT_URL "" CACHE STRING "Web folder holding the screenshots of docs/")
include(${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake)
kelmora_configure_metainfo("${KELMORA_SCREENSHOT_URL}" ${CMAKE_BINARY_DIR}/fr.merlonne.kelmora.metainfo.xml)

install(CODE "
  set(kelmora_pictures [==[${PROJECT_SOURCE_DIR}/resources/pictures]==])
  set(kelmora_metainfo [==[${CMAKE_BINARY_DIR}/fr.merlonne.kelmora.metainfo.xml]==])
  set(kelmora_manual [==[${PROJECT_SOURCE_DIR}/resources/manual]==])
")
install(CODE [[
  if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(data "$ENV{XDG_DATA_HOME}")
  else()
    set(data "$ENV{HOME}/.local/share")
  endif()

  # The icon in the sizes of the hicolor theme, and its vector drawing.
  foreach(size 16 22 24 32 48 64 128 256)
    file(INSTALL DESTINATION "${data}/icons/hicolor/${size}x${size}/apps" TYPE FILE
         RENAME kelmora.png FILES "${kelmora_pictures}/kelmora-${size}.png")
  endforeach()
  file(INSTALL DESTINATION "${data}/icons/hicolor/scalable/apps" TYPE FILE FILES "${kelmora_pictures}/kelmora.svg")
  file(INSTALL DESTINATION "${data}/metainfo" TYPE FILE FILES "${kelmora_metainfo}")

  # The desktop entry names the installed program by its full path, known only at install time;
  # it is named by the AppStream component id.
  set(applications "${data}/applications")
  set(entry "${applications}/fr.merlonne.kelmora.desktop")
  file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" prefix)
  string(REPLACE "\"" "\\\"" quoted "${prefix}/kelmora")
  file(MAKE_DIRECTORY "${applications}")
  file(WRITE "${entry}"
"[Desktop Entry]
Type=Application
Version=1.0
Name=Kelmora
GenericName=Suivi du poids
Comment=Suivez votre poids pendant un régime : statut initial, pesées hebdomadaires et courbe
Exec=\"${quoted}\"
Icon=kelmora
Terminal=false
Categories=Utility;
Keywords=poids;régime;IMC;santé;
StartupNotify=true
")
  message(STATUS "Installing: ${entry}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
  # The entry of an earlier install of this same program, under its former name, would show
  # Kelmora twice in the menu.
  set(former "${applications}/kelmora.desktop")
  if(EXISTS "${former}")
    file(STRINGS "${former}" former_exec REGEX "^Exec=")
    if(former_exec STREQUAL "Exec=\"${quoted}\"")
      file(REMOVE "${former}")
      message(STATUS "Removed: ${former}")
    endif()
  endif()

  # The manual page, French by default and English for English locales, with the folder the
  # program lives in, as one quoted roff argument: a backslash is written \e, a minus sign \-,
  # a double quote \(dq, and a space as one that neither breaks the line nor stretches.
  string(REPLACE "\\" "\\e" folder "${prefix}")
  string(REPLACE "-" "\\-" folder "${folder}")
  string(REPLACE "\"" "\\(dq" folder "${folder}")
  string(REPLACE " " "\\ " folder "${folder}")
  foreach(language fr en)
    if(language STREQUAL "fr")
      set(manual "${data}/man/man1/kelmora.1")
    else()
      set(manual "${data}/man/${language}/man1/kelmora.1")
    endif()
    file(READ "${kelmora_manual}/kelmora.${language}.1.in" text)
    string(REPLACE "@KELMORA_FOLDER@" "${folder}" text "${text}")
    file(WRITE "${manual}" "${text}")
    message(STATUS "Installing: ${manual}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${manual}")
  endforeach()

  # The program on the PATH, as a link: the program still finds its settings file beside its
  # real self. A file of that name that is not a link is someone else's and stays.
  get_filename_component(bin "${data}/../bin" ABSOLUTE)
  set(link "${bin}/kelmora")
  if(EXISTS "${link}" AND NOT IS_SYMLINK "${link}")
    message(WARNING "${link} exists and is not a link: kelmora is not put on the PATH")
  else()
    file(MAKE_DIRECTORY "${bin}")
    file(CREATE_LINK "${prefix}/kelmora" "${link}" SYMBOLIC)
    message(STATUS "Installing: ${link}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
  endif()
]])
