# What `cmake --install` lays under its prefix: the game stripped of its debug information (which stays in the build
# tree), the assets it reads, and what a desktop shows of it: an entry in its menus, an icon at the usual sizes, and
# the AppStream description that software centres read.
set(BOREA_APP_ID org.borea.borea)
set(BOREA_RELEASE_DATE 2026-12-30)
set(BOREA_MEDIA_URL "https://localhost/borea/screenshots" CACHE STRING
    "Where the pictures installed in share/borea/screenshots are published, for software centres to show")
set(BOREA_ICON_SIZES 16 24 32 48 64 128 256 512)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(desktop_source ${PROJECT_SOURCE_DIR}/tools/desktop)
set(icon_folder ${PROJECT_BINARY_DIR}/desktop/icons)
set(icons)
foreach(size IN LISTS BOREA_ICON_SIZES)
  set(icon ${icon_folder}/${size}x${size}/apps/${BOREA_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${desktop_source}/borea.svg
    DEPENDS ${desktop_source}/borea.svg VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS borea DESTINATION bin)
# The cook's record of what it made, and the showcase that only the content tools and the tests draw, stay behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/borea
        PATTERN ".manifest.json" EXCLUDE
        REGEX "/assets/(templates/Showcase|sprites/showcase|models/Showcase\\.model|animations/Showcase\\.anim)$" EXCLUDE)

install(DIRECTORY ${icon_folder}/ DESTINATION share/icons/hicolor)
install(FILES ${desktop_source}/borea.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${BOREA_APP_ID}.svg)
install(FILES ${desktop_source}/station.png DESTINATION share/borea/screenshots)
# The entry names the game by where it is installed, which is known only then.
install(CODE "
  set(BOREA_APP_ID ${BOREA_APP_ID})
  set(BOREA_VERSION ${PROJECT_VERSION})
  set(BOREA_RELEASE_DATE ${BOREA_RELEASE_DATE})
  set(BOREA_MEDIA_URL \"${BOREA_MEDIA_URL}\")
  set(BOREA_DESKTOP_SOURCE ${desktop_source})")
install(SCRIPT ${desktop_source}/Lay.cmake)
