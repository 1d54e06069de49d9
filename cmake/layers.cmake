# Include roots per layer. Each library sees only the headers of its own layer and of the
# layers below it: its headers are linked into a directory of the build tree under their
# usual paths ("common/console/console.hpp"), and that directory alone is the include root
# the library hands on. A core file that includes a device header, or the engine that
# includes a terminal header, then fails to compile.
set(MERIDOX_LAYER_ROOT ${PROJECT_BINARY_DIR}/layers)

# meridox_layer(<target> <layer> <path>...): exposes the listed headers or folders (paths
# from the top of the source tree) under the layer's include root, PUBLIC on <target>.
function(meridox_layer target layer)
  set(root ${MERIDOX_LAYER_ROOT}/${layer})
  foreach(path IN LISTS ARGN)
    # A folder that an older configuration linked whole, and that is now exposed part by
    # part, loses its link first (else the parts would be linked into the source tree).
    string(REPLACE "/" ";" folders ${path})
    list(POP_BACK folders)
    set(folder ${root})
    foreach(part IN LISTS folders)
      set(folder ${folder}/${part})
      if(IS_SYMLINK ${folder})
        file(REMOVE ${folder})
      endif()
    endforeach()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
