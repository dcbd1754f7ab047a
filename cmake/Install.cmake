# The game finds its data under ../share/pelmora, so an installed tree can be moved as a whole.
install(TARGETS pelmora pelmora-content RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/packaged DESTINATION share/pelmora)
install(FILES cmake/pelmora.desktop DESTINATION share/applications)
install(FILES assets/art/logo.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pelmora.svg)
