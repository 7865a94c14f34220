# Installation as a portable program: the program keeps its settings file beside
# itself, so everything goes flat into one folder that its user can write
# (default ~/.local/opt/kelmora, see the Makefile), with a desktop entry in the
# user's applications folder so that the desktop's menu offers it.

set_target_properties(kelmora PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS kelmora kelmoradll draventograph
  RUNTIME DESTINATION .
  LIBRARY DESTINATION .)
install(FILES ${KELMORA_OUTPUT_DIR}/Kelmora.html DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/kelmora-48.png DESTINATION . RENAME kelmora.png)

# The desktop entry names the installed program by its full path, known only at install time.
install(CODE [[
  if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(applications "$ENV{XDG_DATA_HOME}/applications")
  else()
    set(applications "$ENV{HOME}/.local/share/applications")
  endif()
  set(entry "${applications}/kelmora.desktop")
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
Icon=${prefix}/kelmora.png
Terminal=false
Categories=Utility;
Keywords=poids;régime;IMC;santé;
StartupNotify=true
")
  message(STATUS "Installing: ${entry}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])
