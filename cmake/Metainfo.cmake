# The AppStream metainfo from its template, with screenshots when they have a web address.

# Writes the metainfo to `output`; `screenshot_url` is the web folder of docs/'s screenshots,
# empty for none.
function(kelmora_configure_metainfo screenshot_url output)
  set(KELMORA_METAINFO_SCREENSHOTS "")
  if(NOT screenshot_url STREQUAL "")
    string(REGEX REPLACE "/+$" "" base "${screenshot_url}")
    if(NOT base MATCHES "^https://")
      message(FATAL_ERROR "KELMORA_SCREENSHOT_URL must be an https:// address, not '${screenshot_url}'")
    endif()
    string(REPLACE "&" "&amp;" base "${base}")
    string(CONCAT KELMORA_METAINFO_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The weigh-in tab: initial status, weekly weight and history</caption>\n"
      "      <caption xml:lang=\"fr\">L'onglet « Suivi du poids » : statut initial, pesée et historique</caption>\n"
      "      <image>${base}/suivi-du-poids-2x.png</image>\n"
      "    </screenshot>\n"
      "    <screenshot>\n"
      "      <caption>The weight curve between the healthy minimum and maximum</caption>\n"
      "      <caption xml:lang=\"fr\">L'onglet « Courbe du poids » entre le minimum et le maximum de forme</caption>\n"
      "      <image>${base}/courbe-du-poids-2x.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/fr.merlonne.kelmora.metainfo.xml.in ${output} @ONLY)
endfunction()
