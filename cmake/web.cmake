# The browser build: the game compiled by Emscripten (scripts/build-web configures it). Its
# libraries come from build/web-deps/prefix, built from Debian's source packages by
# scripts/web-deps; the host's /usr is never searched, since its headers and libraries are for
# another machine.
set(LONGSHOT_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix"
    CACHE PATH "The browser build's libraries (scripts/web-deps)")
if(NOT EXISTS "${LONGSHOT_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "no browser libraries in ${LONGSHOT_WEB_DEPS}: run scripts/web-deps")
endif()
# First, before the compiler's own root, whose SDL2 files stand for a port it would download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${LONGSHOT_WEB_DEPS}")
set(ENV{PKG_CONFIG_PATH} "${LONGSHOT_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${LONGSHOT_WEB_DEPS}/lib/pkgconfig")

# The runtime reports bad content with exceptions. The compiler's coroutines live in
# <experimental/coroutine> (platform/core/coroutine.h), which it warns is going away, and it
# takes a timed routine that starts its own next run for one that calls itself forever.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
add_link_options(-fexceptions)

# Makes TARGET the page's program: longshot.js and longshot.wasm, with the content folder and
# the font packed into longshot.data at the places the game reads them from, WebGL 2, memory
# that grows with the scenes, the Fetch API and an IndexedDB-backed file system for the store.
function(longshot_web_page target)
    set(font "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
    set(page_script "${PROJECT_SOURCE_DIR}/src/platform/window/browser_page.js")
    # SDL2's browser sound calls these runtime helpers, which the compiler adds only for its own
    # SDL2 port; a file names them, since a "$" does not survive the build tool's quoting.
    set(sdl_helpers "${CMAKE_BINARY_DIR}/sdl_runtime_helpers.txt")
    file(WRITE "${sdl_helpers}" "$autoResumeAudioContext\n$dynCall\n")
    target_link_options(${target} PRIVATE
        "SHELL:-s MIN_WEBGL_VERSION=2"
        "SHELL:-s MAX_WEBGL_VERSION=2"
        "SHELL:-s ALLOW_MEMORY_GROWTH=1"
        "SHELL:-s INITIAL_MEMORY=134217728"
        "SHELL:-s FETCH=1"
        "SHELL:-s ENVIRONMENT=web"
        "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS','IDBFS']"
        "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free','_longshot_widget_centre','_longshot_stored_text','_longshot_file_chosen']"
        "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_helpers}"
        "SHELL:--pre-js ${page_script}"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
        "SHELL:--preload-file ${font}@${font}"
        "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/content/README.md"
        -lidbfs.js
    )
    # A changed content file packs the content again.
    file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
    set_target_properties(${target} PROPERTIES
        SUFFIX ".js" LINK_DEPENDS "${page_script};${content_files}")
endfunction()
