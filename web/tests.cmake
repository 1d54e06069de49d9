# The tests of the browser build, run by ctest in its build directory (scripts/test.sh).

# The same problems as the terminal edition: both builds' generators over many settings.
set(MERIDOX_NATIVE_BUILD "" CACHE PATH "The terminal edition's build directory (for the identity test)")
add_test(NAME web.SameProblemsAsTheTerminalEdition
  COMMAND ${CMAKE_COMMAND} -DNATIVE=${MERIDOX_NATIVE_BUILD}/tests/problem_texts -DNODE=${NODE}
          -DWEB=$<TARGET_FILE:problem_texts> -DROUNDS=450
          -P ${PROJECT_SOURCE_DIR}/tests/identity/compare.cmake)

# The page in headless Chromium (test_firefox: in Firefox ESR), one test file at a time so
# that they run side by side.
foreach(name IN ITEMS launcher tutor files storage printing keys access firefox scorm)
  add_test(NAME web.page_${name}
    COMMAND ${PYTHON3} -m unittest -v test_${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/web)
  set_tests_properties(web.page_${name} PROPERTIES ENVIRONMENT "MERIDOX_SITE=${SITE}" TIMEOUT 180)
endforeach()
# The screens that wait for keys and store files around a generation, on the checked page.
foreach(name IN ITEMS launcher tutor files storage scorm)
  add_test(NAME web.checked_page_${name}
    COMMAND ${PYTHON3} -m unittest -v test_${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/web)
  set_tests_properties(web.checked_page_${name} PROPERTIES ENVIRONMENT "MERIDOX_SITE=${CHECKED_SITE}" TIMEOUT 180)
endforeach()
