# Settings of the WebAssembly build (Emscripten). Exceptions stay on: the JSON
# readers catch parse errors inside their modules, and without them a throw
# would abort the page.
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# Finishes the site folder after the program is linked (web/make-site.py): the
# asset packs, content-hashed names written into index.html, and the brotli and
# gzip copies the server sends by Accept-Encoding.
# With QX_WEB_TEST_HOOKS the site carries the browser tests' hooks (the test
# build); the production site has none.
option(QX_WEB_TEST_HOOKS "Build the web client with the browser tests' hooks" OFF)

function(qx_web_site program site inputs)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(hooks)
  if(QX_WEB_TEST_HOOKS)
    set(hooks --test-hooks)
  endif()
  add_custom_command(OUTPUT ${site}/index.html
    COMMAND /usr/bin/python3 ${web}/make-site.py ${site} ${PROJECT_SOURCE_DIR}/assets
            ${web}/first-load.txt ${web} ${hooks}
    DEPENDS ${program} ${web}/make-site.py ${web}/first-load.txt ${web}/index.html
            ${web}/loader.js ${web}/test-hooks.js ${inputs}
    COMMENT "Packing and compressing the web site")
  add_custom_target(qx_web_site ALL DEPENDS ${site}/index.html)
endfunction()
