# Draws the menu icons (cmake -P): runs PROGRAM headless on the shipped data
# in DATA onto the map, takes its picture, and makes with ICON every size of
# SIZES into OUT/<size>/kosmiran.png: the square around Orion cut from the
# picture, or for the small sizes the drawn mark.
set(work ${OUT}/sky)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
file(GLOB data ${DATA}/*.dat)
file(COPY ${data} DESTINATION ${work})
file(WRITE ${work}/script "key Space\nkey F2\nshot sky.png\nkey q\n")
execute_process(COMMAND ${PROGRAM} --headless --script script 258 WORKING_DIRECTORY ${work}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT EXISTS ${work}/sky.png)
  message(FATAL_ERROR "kosmiran did not draw the sky for the icons (status ${status})")
endif()
# From 64 pixels up, Orion from the shoulders down on the shipped January
# evening, 256 pixels square; below, the drawn mark.
foreach(size ${SIZES})
  file(MAKE_DIRECTORY ${OUT}/${size})
  if(size LESS 64)
    set(source mark ${size})
  else()
    set(source ${work}/sky.png 150 50 256 ${size})
  endif()
  execute_process(COMMAND ${ICON} ${source} ${OUT}/${size}/kosmiran.png RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${size} pixel icon was not made")
  endif()
endforeach()
