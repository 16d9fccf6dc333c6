# Run by CPack once the package's files are staged (CPACK_PRE_BUILD_SCRIPTS):
# every file and folder gets the time SOURCE_DATE_EPOCH gives.
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                RESULT_VARIABLE touched)
if(NOT touched EQUAL 0)
  message(FATAL_ERROR "the staged files' times could not be set")
endif()
