# Every library of KOSMIRAN: its name, its layer, its files and what it links.
# This is the one place where a file joins a library; a new file is added to
# its library's FILES here (the layer check of every build refuses a file of
# the program folders that no target builds, and an include of a header that
# no library holds). The folders' own CMakeLists.txt make only programs.
#
# kos_library(NAME STATIC|OBJECT|MODULE
#             [LAYER "what it holds"]  a layer of the planetarium, in order bottom up
#             [HOST]                   a host of the machine: links no layer but the machine
#             [NATIVE | WEB]           built only natively, or only for the web page
#             FILES ...                its files, from the top of the tree
#             [NATIVE_FILES ...]       files left out of a web build
#             [LINKS ...] [PRIVATE_LINKS ...])
# A library that is neither a layer nor a host (the picture command's
# request, the page's address) may link what it needs below it.

function(kos_library name type)
  cmake_parse_arguments(L "HOST;NATIVE;WEB" "LAYER" "FILES;NATIVE_FILES;LINKS;PRIVATE_LINKS" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kos_library(${name}): what is ${L_UNPARSED_ARGUMENTS}?")
  endif()
  if(L_NATIVE AND EMSCRIPTEN)
    return()
  endif()
  set(files ${L_FILES})
  if(NOT EMSCRIPTEN)
    list(APPEND files ${L_NATIVE_FILES})
  endif()
  # A page's library is known to every build, so that the layer check reads
  # its files, and built only by a web build.
  set(exclude "")
  if(L_WEB AND NOT EMSCRIPTEN)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_library(${name} ${type} ${exclude} ${files})
  target_link_libraries(${name} PUBLIC ${L_LINKS} PRIVATE ${L_PRIVATE_LINKS})
  if(DEFINED L_LAYER)
    set_target_properties(${name} PROPERTIES KOSMIRAN_LAYER "${L_LAYER}")
    set_property(GLOBAL APPEND PROPERTY KOSMIRAN_LAYERS ${name})
  endif()
  if(L_HOST)
    set_property(GLOBAL APPEND PROPERTY KOSMIRAN_HOSTS ${name})
  endif()
  kos_check_includes(${name})
endfunction()

# --- the machine ------------------------------------------------------------

# The emulated PC: one file or folder per device.
kos_library(kos_pc STATIC LAYER "the machine"
  FILES
    pc/pc.h pc/host.h pc/machine.h pc/devices.h pc/keys.h
    pc/adapter.h pc/adapter.cpp pc/cpu_features.h pc/cpu_features.cpp pc/vram_strings.cpp pc/interrupt.cpp
    pc/speaker.h pc/speaker.cpp
    pc/bios/bell.h pc/bios/bell.cpp pc/bios/cells.h pc/bios/cells.cpp pc/bios/font.h pc/bios/font_8x14.cpp
    pc/bios/font_8x16.cpp pc/bios/keyboard.cpp pc/bios/modes.h pc/bios/vesa.cpp pc/bios/video.h pc/bios/video.cpp
    pc/mouse/driver.cpp
    pc/runtime/clock.cpp pc/runtime/console.cpp pc/runtime/exit.cpp pc/runtime/heap.cpp
    pc/runtime/linked_programs.cpp pc/runtime/program_name.h pc/runtime/shared_block.cpp
  NATIVE_FILES pc/runtime/child.cpp)
# A web page starts no process: child programs are linked in (link_program)
# and the machine is this one process's own.
if(EMSCRIPTEN)
  target_compile_definitions(kos_pc PRIVATE KOSMIRAN_ONE_PROCESS)
endif()

# --- the planetarium, a library per layer, bottom up -------------------------

# The mode switch (mode set and query, the VESA and adapter queries) lies
# beneath the shared ground, because the fatal stop puts the start mode back
# through it.
kos_library(kos_videomodes STATIC LAYER "the mode switch"
  FILES graphics/video.h graphics/video.cpp
  LINKS kos_pc)

# The shared ground, beneath every other layer: the program state record,
# the fatal stop and the geometry of the three screen sizes.
kos_library(kos_ground STATIC LAYER "the shared ground"
  FILES control/state.h control/state.cpp control/fatal.h control/fatal.cpp control/modes.h control/modes.cpp
  LINKS kos_videomodes kos_pc)

# Graphics: mode selection, primitives, pointer, text, the saved region. The
# mouse is here too: its arrow is the pointer sprite that every drawer hides
# and shows through it.
kos_library(kos_graphics STATIC LAYER "graphics"
  FILES
    graphics/gc.h graphics/image.cpp graphics/line.cpp graphics/pixels.cpp graphics/pixelset.h
    graphics/pointer.cpp graphics/primitives.h graphics/primitives.cpp graphics/savegraph.h graphics/savegraph.cpp
    graphics/text.h graphics/text.cpp graphics/videoselect.h graphics/videoselect.cpp
    control/mouse.h control/mouse.cpp
  LINKS kos_ground kos_videomodes kos_pc)

# Data: the working arrays, the file readers and the settings file (the
# readers print their progress through graphics).
kos_library(kos_data STATIC LAYER "data"
  FILES
    data/files.h data/arrays.h data/arrays.cpp data/datafile.h data/datafile.cpp data/findlist.h data/findlist.cpp
    data/readstars.h data/readstars.cpp data/savefile.h data/savefile.cpp data/settingfields.h data/settings.h
    data/settings.cpp data/textwords.h data/textwords.cpp
  LINKS kos_graphics kos_ground kos_pc)

# Positions: calendar, frames, precession, planets, Moon, constants. They
# compute and never draw.
kos_library(kos_positions STATIC LAYER "positions"
  FILES
    astro/angles.h astro/bodies.h astro/calendar.h astro/calendar.cpp astro/constants.h astro/constants.cpp
    astro/frames.h astro/frames.cpp astro/moon.h astro/moon.cpp astro/planets.h astro/planets.cpp
    astro/precession.cpp
  LINKS kos_data kos_ground kos_pc)
# The stars' unit vectors are scaled several at a time with the processor's
# square root, which a call that may set errno would keep one at a time.
set_source_files_properties(astro/frames.cpp PROPERTIES COMPILE_OPTIONS -fno-math-errno)

# The precise positions through ERFA, the choice between the two models,
# and the almanac; the map, find and the information box ask its
# astro/ephemeris.h.
kos_library(kos_precise STATIC LAYER "the precise positions"
  FILES
    astro/almanac.h astro/almanac.cpp astro/deltat.h astro/deltat.cpp astro/ephemeris.h astro/ephemeris.cpp
    astro/pluto.h astro/pluto.cpp astro/precise.h astro/precise.cpp astro/refraction.h astro/refraction.cpp
    astro/vsop87.h astro/vsop87.cpp astro/vsop87_series.cpp
  LINKS kos_positions kos_data kos_ground kos_pc
  PRIVATE_LINKS ${KOSMIRAN_ERFA})
set_target_properties(kos_precise PROPERTIES KOSMIRAN_HOST_HEADERS "erfa.h;erfam.h")

# The sky picture: projection, stars, figures, grid, horizon and bars, and
# the Sun, Moon and planets placed on the map.
kos_library(kos_skypicture STATIC LAYER "the sky picture"
  FILES
    skymap/bars.cpp skymap/fieldextent.h skymap/fieldextent.cpp skymap/figures.h skymap/figures.cpp
    skymap/grid.h skymap/grid.cpp skymap/horizon.h skymap/horizon.cpp skymap/labels.h skymap/labels.cpp
    skymap/projection.h skymap/projection.cpp skymap/stars.h skymap/stars.cpp skymap/symbols.h skymap/symbols.cpp
    astro/mapplan.h astro/mapplan.cpp astro/sunmoondisc.cpp
  LINKS kos_precise kos_positions kos_data kos_graphics kos_ground kos_pc)

# Screens: the menu engine, the variable and automation menus, the title
# screen and the help pages.
kos_library(kos_screens STATIC LAYER "screens"
  FILES
    screens/automenu.h screens/automenu.cpp screens/help.h screens/helpbrowse.cpp screens/helpbuild.cpp
    screens/helptext.cpp screens/keyreader.h screens/keyreader.cpp screens/menu.h screens/menudraw.cpp
    screens/menuedit.cpp screens/menupick.cpp screens/presskey.cpp screens/title.h screens/title.cpp
    screens/varmenu.h screens/varmenu.cpp screens/varrules.cpp
  LINKS kos_positions kos_data kos_graphics kos_ground kos_videomodes kos_pc)

# The program: the main loop, the command table and the commands.
kos_library(kos_program STATIC LAYER "the program"
  FILES
    control/commands.h control/keytable.cpp control/mainloop.h control/mainloop.cpp control/startup.h
    control/startup.cpp control/redraw.cpp control/wait.cpp control/ending.h control/ending.cpp
    control/mapgeometry.h control/mapgeometry.cpp control/timekeys.cpp control/viewkeys.cpp control/screenkeys.cpp
    control/skylayers.h control/skylayers.cpp control/features.h control/features.cpp control/overlays.h
    control/overlays.cpp control/status.h control/status.cpp control/capture.h control/capture.cpp
    control/find.h control/find.cpp control/findsearch.h control/findsearch.cpp
    control/pointing.h control/pointing.cpp control/cursor.h control/cursor.cpp control/identify.h
    control/identify.cpp control/infobox.h control/infobox.cpp
  LINKS kos_screens kos_skypicture kos_precise kos_positions kos_data kos_graphics kos_ground kos_videomodes kos_pc)

# The planetarium's entry on the machine (program_main), in kosmiran, in
# kosmiran-shot, which runs it in-process, and in the web page.
kos_library(kos_program_main OBJECT
  FILES control/main.cpp
  LINKS kos_program)

# --- the machine's hosts ------------------------------------------------------

# The front-ends: machine options, scripts, the frame renderer and PNG files,
# the headless and attached-child hosts, and the loader of the window module.
# The web page takes of them only what needs no host library.
kos_library(kos_frontend STATIC HOST
  FILES
    frontend/frame.h frontend/key_names.h frontend/key_names.cpp frontend/planar_frame.cpp frontend/poll_time.h
    frontend/screen_copy.h frontend/screen_copy.cpp frontend/screen_frame.cpp frontend/script.h frontend/script.cpp
    frontend/script_player.h frontend/script_player.cpp frontend/text_frame.cpp
    frontend/attached_host.h frontend/headless_host.h frontend/options.h frontend/output_file.h frontend/png_file.h
    frontend/window_module.h
  NATIVE_FILES
    frontend/attached_host.cpp frontend/headless_host.cpp frontend/options.cpp frontend/output_file.cpp
    frontend/png_file.cpp frontend/window_module.cpp
  LINKS kos_pc
  PRIVATE_LINKS ${KOSMIRAN_PNG} ${CMAKE_DL_LIBS})

# The window, SDL's only user: a module beside the programs that the entry
# loads when a window is to open. It links nothing of ours: the machine and
# the front-ends it calls are those of the program that loads it, which
# exports them to it (window_exports.list).
kos_library(kos_window MODULE HOST NATIVE
  FILES
    frontend/window_host.h frontend/window_host.cpp frontend/sdl_keys.h frontend/sdl_keys.cpp
    frontend/speaker_audio.h frontend/speaker_audio.cpp frontend/quiet_libraries.h
    frontend/quiet_libraries.cpp
  PRIVATE_LINKS PkgConfig::SDL2)
if(NOT EMSCRIPTEN)
  set_target_properties(kos_window PROPERTIES PREFIX "" OUTPUT_NAME kosmiran-window
                                              LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                                              KOSMIRAN_LOAD_LINKS "kos_frontend;kos_pc")
endif()

# The entry that every program on the machine links.
kos_library(kos_frontend_main STATIC HOST NATIVE
  FILES frontend/main.cpp
  LINKS kos_frontend kos_pc)
if(NOT EMSCRIPTEN)
  # The machine and the front-ends whole in every program, whichever parts
  # the program itself uses, and exported to the window module it may load.
  set(exports ${CMAKE_SOURCE_DIR}/frontend/window_exports.list)
  target_link_options(kos_frontend_main INTERFACE
    LINKER:--whole-archive $<TARGET_FILE:kos_frontend> $<TARGET_FILE:kos_pc> LINKER:--no-whole-archive
    LINKER:--dynamic-list=${exports})
  set_property(TARGET kos_frontend_main APPEND PROPERTY INTERFACE_LINK_DEPENDS ${exports})
  add_dependencies(kos_frontend_main kos_window)
endif()

# pixvault's routines (shared with its tests), and the capture file format
# on its own (shared with tools/capture2png).
kos_library(kos_capture_file STATIC HOST
  FILES capture/capturefile.h capture/capturefile.cpp)
kos_library(kos_capture STATIC HOST
  FILES capture/pixvault.h capture/messages.cpp capture/video.cpp capture/save.cpp capture/restore.cpp
  LINKS kos_capture_file kos_pc)

# Places and time zones for the front-ends: the gazetteer, coordinates as
# people write them, LT - UT from the system's zone database, and the
# settling of a command line's date, time, place and zone. It knows nothing
# of the planetarium and the machine.
kos_library(kos_places STATIC HOST
  FILES
    places/coordinates.h places/coordinates.cpp places/fold.h places/fold.cpp places/gazetteer.h
    places/gazetteer.cpp places/local_time.h places/observing.h places/observing.cpp places/zone.h places/zone.cpp)

# --- the picture command and the page ---------------------------------------

# kosmiran-shot's request: its options, and the settings and keys made from
# it; the web page reads its address with it. The calendar check asks the
# planetarium's calendar about leap years; the dates, times and places are
# those of the places library.
kos_library(kos_shot_request STATIC
  FILES
    shot/request.h shot/options.h shot/options.cpp shot/calendar_check.h shot/calendar_check.cpp shot/run_plan.h
    shot/run_plan.cpp shot/common_names.h shot/common_names.cpp
  LINKS kos_positions kos_places)

# The request's place, zone and clock settled against the settings, for
# kosmiran-shot and kosmiran-settings.
kos_library(kos_shot_observing STATIC NATIVE
  FILES shot/observing.h shot/observing.cpp shot/refuse.h
  LINKS kos_shot_request kos_places)

# The almanac of the planetarium's date and place (rise, transit and set,
# twilights, the Moon's phase) as text or JSON, from the precise model:
# kosmiran-shot --almanac and the page's almanac.
kos_library(kos_almanac STATIC
  FILES shot/almanac.h shot/almanac.cpp
  LINKS kos_precise kos_positions kos_data)

# kosmiran-shot's routines (shared with its tests and benchmark): the
# planetarium run in-process, its frames to PNG and GIF.
kos_library(kos_shot STATIC NATIVE
  FILES
    shot/frame_sink.h shot/frame_sink.cpp shot/gif_writer.h shot/gif_writer.cpp
    shot/private_dir.h shot/private_dir.cpp shot/shot_host.h shot/shot_host.cpp shot/caption.h shot/caption.cpp
    shot/names.h shot/names.cpp
  LINKS kos_shot_request kos_shot_observing kos_almanac kos_places kos_program kos_frontend kos_pc ${KOSMIRAN_GIF})

# The page's address as a view, read through kosmiran-shot's options.
kos_library(kos_web_address STATIC
  FILES web/address.h web/address.cpp
  LINKS kos_shot_request)

# pixvault's entry linked into the page beside the planetarium's under a name
# of its own, where the capture key finds it (a page starts no process). Its
# help texts are the page's program's business: renamed out of the way too.
kos_library(kos_pixvault_linked OBJECT WEB
  FILES capture/main.cpp
  PRIVATE_LINKS kos_capture)
target_compile_definitions(kos_pixvault_linked PRIVATE program_main=pixvault_main program_usage=pixvault_usage
                                                   program_about=pixvault_about program_example=pixvault_example)
