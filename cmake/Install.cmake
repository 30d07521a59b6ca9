# `cmake --install`: the game, and below share/wakeblitz everything that it reads at run time, laid out as in the sources.

set(content "${CMAKE_INSTALL_DATADIR}/wakeblitz")

install(TARGETS wakeblitz)
install(TARGETS wakeblitz-sandbox OPTIONAL)
install(DIRECTORY resources DESTINATION "${content}")
install(FILES app/desktop/wakeblitz.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES resources/icons/wakeblitz.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(DIRECTORY app common engine game platform sandbox DESTINATION "${content}"
        FILES_MATCHING PATTERN "*.qml" PATTERN qmldir PATTERN "*.qmltypes")
