# Run by CPack while it stages the .deb (CPACK_INSTALL_SCRIPTS), never by a
# plain `cmake --install`: the files only a Debian package needs, its
# changelog and its lintian overrides (file(INSTALL) puts them below the
# staging folder, DESTDIR).
file(INSTALL "${CPACK_ZEMBRISK_DEBIAN_CHANGELOG}" DESTINATION "${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/zembrisk"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${CPACK_ZEMBRISK_LINTIAN_OVERRIDES}" DESTINATION "${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides"
     RENAME zembrisk PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
