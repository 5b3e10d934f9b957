# The shared cases of the window suites, compiled into each test program as
# texts (a Windows test under Wine reads no file of the source tree):
# ClickSequences.txt and StatusPanels.txt, read by Cases.h.
set(CaseFiles ${CMAKE_CURRENT_LIST_DIR}/ClickSequences.txt ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CaseFiles})
file(READ ${CMAKE_CURRENT_LIST_DIR}/ClickSequences.txt ClickSequencesText)
file(READ ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.txt StatusPanelsText)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/cases/CaseTexts.h
    CONTENT "#pragma once\n\ninline constexpr char ClickSequencesText[] = R\"cases(@ClickSequencesText@)cases\";\ninline constexpr char StatusPanelsText[] = R\"cases(@StatusPanelsText@)cases\";\n"
    @ONLY)
add_library(TestCases INTERFACE)
target_include_directories(TestCases INTERFACE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/cases)
