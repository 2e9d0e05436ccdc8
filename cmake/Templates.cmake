# Letter and workbook templates: the readable sources in data/templates/<system name>.xml are
# built into ${CMAKE_BINARY_DIR}/templates/<system name> ("2007022131.des", "2000080200.dll").
# The installer copies that folder into an office's program folder; office::templatesDir()
# finds it (RUKAMA_TEMPLATES, else "templates" beside the executable, else this build's folder).

add_executable(rukama-templates ${CMAKE_CURRENT_SOURCE_DIR}/src/tools/templates/rukama_templates.cpp)
target_link_libraries(rukama-templates PRIVATE platform)

set(RUKAMA_TEMPLATES_DIR ${CMAKE_BINARY_DIR}/templates)
file(GLOB rukama_template_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/templates/*.xml)
set(rukama_template_outputs)
foreach(src ${rukama_template_sources})
  get_filename_component(src_name ${src} NAME)
  string(REGEX REPLACE "\\.xml$" "" out_name ${src_name})
  list(APPEND rukama_template_outputs ${RUKAMA_TEMPLATES_DIR}/${out_name})
endforeach()

add_custom_command(OUTPUT ${rukama_template_outputs}
  COMMAND rukama-templates ${CMAKE_CURRENT_SOURCE_DIR}/data/templates ${RUKAMA_TEMPLATES_DIR}
  DEPENDS rukama-templates ${rukama_template_sources}
  COMMENT "Building the letter and workbook templates"
  VERBATIM)
add_custom_target(templates ALL DEPENDS ${rukama_template_outputs})

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/src/platform/office/Templates.cpp PROPERTIES
  COMPILE_DEFINITIONS "RUKAMA_BUILD_TEMPLATES_DIR=\"${RUKAMA_TEMPLATES_DIR}\""
  SKIP_PRECOMPILE_HEADERS ON)
