# Settings of the WebAssembly build (Emscripten). Exceptions stay on: the JSON
# readers catch parse errors inside their modules, and without them a throw
# would abort the page.
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
