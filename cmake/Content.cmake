# The `content` target: renders the pictures and sounds under content/ from their text sources.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH repository)
set(content_sources ${repository}/content)
set(content_outputs ${CMAKE_BINARY_DIR}/share/${product_folder}/generated)
set(generated_content)

# Turns each content/**/X.<from> into generated/**/X.<to> by running `<tool> -o <output> <source>`.
function(generate_content from to tool)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${content_sources} ${content_sources}/*.${from})
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ${to} OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${content_outputs}/${folder})
    add_custom_command(
      OUTPUT ${content_outputs}/${name}
      COMMAND ${tool} -o ${content_outputs}/${name} ${content_sources}/${source}
      DEPENDS ${content_sources}/${source} ${tool}
      COMMENT "Rendering ${name}"
      VERBATIM)
    list(APPEND generated_content ${content_outputs}/${name})
  endforeach()
  set(generated_content ${generated_content} PARENT_SCOPE)
endfunction()

generate_content(svg png ${RSVG_CONVERT})
generate_content(sox wav ${repository}/tools/render-sound)

# What was rendered from a source that is gone goes too, or the game would still find it and install it.
file(GLOB_RECURSE rendered ${content_outputs}/*)
list(REMOVE_ITEM rendered ${generated_content})
if(rendered)
  file(REMOVE ${rendered})
endif()

add_custom_target(content ALL DEPENDS ${generated_content})
