# add_layer(<name> FOLDERS <folder under src/>... [EXCEPT <subfolder>] [USES <target>...] [PRIVATE <library>...])
#
# A layer is a static library that sees its own folders and those of the layers it USES, and nothing
# else of src/. Its include directory holds links to just those folders, so an include that points
# the wrong way fails to build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCEPT" "FOLDERS;USES;PRIVATE")
  set(window "${PROJECT_BINARY_DIR}/include/${name}")
  set(sources "")
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${window}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${window}/${folder}" SYMBOLIC)
  endforeach()
  if(layer_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/src/${layer_FOLDERS}/${layer_EXCEPT}/")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${window}")
  target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
endfunction()

# SDL and Box2D lie on the system's include path, where anyone could reach them. A layer that links
# to `engine_only` finds these headers first.
add_library(engine_only INTERFACE)
target_include_directories(engine_only INTERFACE "${PROJECT_BINARY_DIR}/include/engine_only")
foreach(header SDL2/SDL.h box2d/box2d.h)
  file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/include/engine_only/${header}"
       CONTENT "#error The game reaches ${header} only through the engine.\n")
endforeach()
